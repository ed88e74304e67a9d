// The certified entry point: Simplex's accepted answers untouched, a cycling
// LP stopped early and solved by the robust route, whose answer is written
// back as a basis that the check itself certifies, and an LP without optimum
// reported only when its infeasibility is proved; on data at the floors with
// virtual-weight limits, optima that cancel heavily and LPs whose feasible
// points GLPK's primal simplex misses.
#include "engine/pl_certificado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/dea_run.h"
#include "engine/inviabilidade.h"
#include "tests/engine/lp_teste.h"
#include "tests/engine/problemas_aleatorios.h"
#include "tests/engine/referencia_glpk.h"

namespace korv::engine {
namespace {

// Every variable 1..n+m stands exactly once in the two lists.
bool BaseCompleta(const std::uint8_t* colunas, const std::uint8_t* linhas, int n, int m) {
  std::vector<int> vistas(n + m + 1, 0);
  for (int j = 1; j <= n; ++j) ++vistas.at(colunas[j]);
  for (int i = 1; i <= m; ++i) ++vistas.at(linhas[i]);
  return std::all_of(vistas.begin() + 1, vistas.end(), [](int v) { return v == 1; });
}

TEST(PLCertificado, RespostaAceitaFicaComoOSimplexADeixou) {
  auto p = teste::ProblemaSimples(7, 40, 3, 3);
  model::VariaveisDEA& dea = *p.dea;
  for (Modelo modelo : {Modelo::CCR, Modelo::BCC}) {
    for (Orientacao o : {Orientacao::Input, Orientacao::Output}) {
      for (int k : {1, 17, 40}) {
        const int n = MontaModeloPadrao(dea, k, modelo, o);
        const int m = dea.NumDMU + 1;
        auto simples = std::make_unique<model::TTableau>(dea.MatSimplex);
        model::TListaColunas col{};
        model::TListaLinhas lin{};
        int status = -1;
        Simplex(*simples, m, n, m - 1, 0, 1, status, col, lin);
        InfoPL info;
        ResolveCertificado(dea.MatSimplex, m, n, 1, dea.StatusSimplex, dea.VarColuna, dea.VarLinha,
                           &info);
        EXPECT_EQ(info.rota, RotaPL::Prescrita);
        EXPECT_EQ(dea.StatusSimplex, status);
        EXPECT_EQ(dea.VarColuna, col);
        EXPECT_EQ(dea.VarLinha, lin);
        for (int r = 0; r <= m + 1; ++r) {
          for (int c = 0; c <= n; ++c) ASSERT_EQ(dea.MatSimplex[r][c], (*simples)[r][c]);
        }
      }
    }
  }
}

TEST(PLCertificado, CicloParadoCedoEResolvidoPelaRotaRobusta) {
  // The six bases that plain Simplex revisits until its pivot limit.
  teste::LPTeste lp(4);
  lp.Max({0, 33, -16, 2})
      .MenorIgual({-3, -44, 5, -2}, 0)
      .MenorIgual({2, 1.6, 10, -0.06}, 0)
      .MenorIgual({0.09, 0.2, 0.3, 0.0057}, 0);
  lp.Monta();
  const std::vector<double> original = lp.T;
  InfoPL info;
  ResolveCertificado(lp.T.data(), lp.W, 3, 4, 0, lp.status, lp.col.data(), lp.lin.data(), &info);
  EXPECT_TRUE(info.repetiuBase);
  EXPECT_LT(info.pivos, 100);
  EXPECT_EQ(info.rota, RotaPL::GLPK);
  EXPECT_EQ(lp.status, StatusOtimo);
  EXPECT_NEAR(lp.z(), 0.0, 1e-12);
  // The answer written back is a basis whose values and duals the check accepts.
  EXPECT_TRUE(BaseCompleta(lp.col.data(), lp.lin.data(), 4, 3));
  const bool negada[4] = {};
  EXPECT_TRUE(CertificaBase(original.data(), lp.W, lp.T.data(), lp.W, 3, 4, 0, lp.col.data(),
                            lp.lin.data(), negada));
}

TEST(PLCertificado, RespostaErradaDoSimplexNaoPassa) {
  // max x1 + x2 with x1 + x2 <= 1, given the basis of the origin: its row 0
  // still says that x1 pays, so the check refuses it.
  teste::LPTeste lp(2);
  lp.Max({1, 1}).MenorIgual({1, 1}, 1);
  lp.Monta();
  const std::vector<double> original = lp.T;
  lp.col = {0, 1, 2};
  lp.lin = {0, 3};
  const bool negada[2] = {};
  EXPECT_FALSE(CertificaBase(original.data(), lp.W, lp.T.data(), lp.W, 1, 2, 0, lp.col.data(),
                             lp.lin.data(), negada));
  lp.Resolve();
  EXPECT_TRUE(CertificaBase(original.data(), lp.W, lp.T.data(), lp.W, 1, 2, 0, lp.col.data(),
                            lp.lin.data(), negada));
}

TEST(PLCertificado, SemOtimoSoComInviabilidadeProvada) {
  // A restriction that forbids the only input's weight: the normalisation
  // v x_k = 1 cannot hold, for every DMU on both frontiers.
  auto p = teste::ProblemaSimples(3, 12, 1, 2);
  model::VariaveisDEA& dea = *p.dea;
  dea.NumRestricoes = 1;
  dea.MatRestr[1][1] = 1.0;
  for (int k = 1; k <= dea.NumDMU; ++k) {
    EXPECT_EQ(ResolvePadraoDMU(dea, k, Modelo::CCR, Orientacao::Input, false), StatusInviavel);
    EXPECT_EQ(dea.MatResult[k][0], MarcadorSemOtimo);
    EXPECT_EQ(ResolveInvertidoDMU(dea, k, Modelo::BCC, Orientacao::Input, false), StatusInviavel);
  }
}

TEST(PLCertificado, RestricoesContraditoriasProvadasPorUmRaio) {
  // Every input weight held to 0: no DMU's LP has a feasible point, on either
  // frontier, and a Farkas ray proves it without the exact simplex.
  auto p = teste::ProblemaSimples(5, 30, 3, 2);
  model::VariaveisDEA& dea = *p.dea;
  dea.NumRestricoes = 3;
  for (int r = 1; r <= 3; ++r) {
    dea.MatRestr[r].fill(0.0);
    dea.MatRestr[r][r] = 1.0;
  }
  for (Modelo modelo : {Modelo::CCR, Modelo::BCC}) {
    for (int k : {1, 30}) {
      EXPECT_EQ(ResolvePadraoDMU(dea, k, modelo, Orientacao::Input, false), StatusInviavel);
      EXPECT_EQ(ContagemDaThread().ultima.rota, RotaPL::Inviavel);
      EXPECT_EQ(ResolveInvertidoDMU(dea, k, modelo, Orientacao::Input, false), StatusInviavel);
      EXPECT_EQ(ContagemDaThread().ultima.rota, RotaPL::Inviavel);
    }
  }
}

TEST(PLCertificado, RaioSoProvaQuandoNenhumPontoEViavel) {
  // Each LP with a ray y (row order: the <= rows, then the equalities). The
  // first two have no feasible point; the others have one, where y.A falls
  // below 0 by less than the weights they need make up (1e10 through a tiny
  // normalisation, -1e12 in a free pair), or y has the wrong sign.
  struct Caso {
    const char* nome;
    teste::LPTeste lp;
    std::vector<double> y;
    bool prova;
  };
  auto lp = [](int n) { return teste::LPTeste(n); };
  Caso casos[] = {
      {"v1, v2 <= 0 and 3 v1 + 5 v2 = 1",
       lp(2).MenorIgual({1, 0}, 0).MenorIgual({0, 1}, 0).Igual({3, 5}, 1),
       {3, 5, -1},
       true},
      {"the same, y a rounding below",
       lp(2).MenorIgual({1, 0}, 0).MenorIgual({0, 1}, 0).Igual({3, 5}, 1),
       {3 * (1 - 1e-15), 5, -1},
       true},
      {"1e-10 x = 1", lp(1).Igual({1e-10}, 1), {-1}, false},
      {"x + 1e-12 (w+ - w-) <= 0 and x = 1",
       lp(3).MenorIgual({1, 1e-12, -1e-12}, 0).Igual({1, 0, 0}, 1),
       {1, -1},
       false},
      {"v <= 0 and v = 1, y of the wrong sign",
       lp(1).MenorIgual({1}, 0).Igual({1}, 1),
       {-1, 1},
       false},
  };
  for (Caso& c : casos) {
    c.lp.Monta();
    std::vector<double> y(c.y.size() + 1, 0.0);
    std::copy(c.y.begin(), c.y.end(), y.begin() + 1);
    EXPECT_EQ(ProvaRaio(c.lp.T.data(), c.lp.W, c.lp.m(), c.lp.W - 1, c.lp.m3(), y.data()), c.prova)
        << c.nome;
  }
}

// The weights of DMU k's stored result as a point of the reference LP.
std::vector<double> PesosGuardados(const model::VariaveisDEA& dea, int k, bool bcc) {
  const int T = dea.NumInputs + dea.NumOutputs;
  std::vector<double> w(dea.MatResult[k].begin() + 1, dea.MatResult[k].begin() + 1 + T);
  if (bcc) w.push_back(dea.MatResult[k][T + 1] - dea.MatResult[k][T + 2]);
  return w;
}

struct CasoPiso {
  teste::ClasseDados classe;
  int semente, dmu;
  double otimo;  // b.y of GLPK's exact simplex
};

void VerificaCasoPiso(const CasoPiso& c, double tol) {
  teste::ProblemaAleatorio p =
      teste::ProblemaDaClasse(c.classe, teste::LinhasExtras::Virtuais, c.semente);
  model::VariaveisDEA& dea = *p.dea;
  const std::string onde =
      std::string(c.classe == teste::ClasseDados::ZerosArquivo ? "arquivo" : "grade") +
      " semente " + std::to_string(c.semente) + " DMU " + std::to_string(c.dmu);
  ASSERT_EQ(ResolvePadraoDMU(dea, c.dmu, p.modelo, p.orientacao, p.normalizar), StatusOtimo)
      << onde;
  const double z = dea.MatResult[c.dmu][0];
  EXPECT_LE(std::fabs(z - c.otimo), tol * std::max(1.0, std::fabs(c.otimo))) << onde << " z=" << z;
  const teste::LPDenso lp =
      teste::MontaLPReferencia(dea, c.dmu, p.modelo, p.orientacao, Fronteira::Padrao, p.normalizar);
  const std::vector<double> w = PesosGuardados(dea, c.dmu, p.modelo == Modelo::BCC);
  EXPECT_LE(teste::ViolacaoMaxima(lp, w), 1e-9) << onde;
  EXPECT_LE(std::fabs(teste::Objetivo(lp, w) - z), 1e-9 * std::max(1.0, std::fabs(z))) << onde;
}

TEST(PLCertificado, OtimoQueCancelaJulgadoPeloDaBase) {
  // BCC output on data at the floors with virtual-weight limits: the optimum
  // -1 is the difference of v.x_k and w- of 1e5 to 1e7 (weights up to 1e11),
  // and Simplex's answers were off by 1e-7 to 2e-4 (its T[0][0] or its
  // weights against its own basis) with the check's deviation below 1e-9.
  const CasoPiso casos[] = {
      {teste::ClasseDados::ZerosArquivo, 3, 6, -1.0},
      {teste::ClasseDados::ZerosArquivo, 3, 23, -1.0},
      {teste::ClasseDados::ZerosGrade, 3, 3, -1.0},
      {teste::ClasseDados::ZerosGrade, 3, 43, -1.0},
      {teste::ClasseDados::ZerosGrade, 3, 46, -1.0},
  };
  for (const CasoPiso& c : casos) VerificaCasoPiso(c, 1e-9);
}

TEST(PLCertificado, PontoQueOPrimalNaoAchaVemDoDual) {
  // CCR output on the same data: Simplex's phase 1 and GLPK's primal simplex,
  // scaled and unscaled, find no feasible point, and no Farkas ray exists;
  // the optima need weights of 1e11 to 1e13.
  const CasoPiso casos[] = {
      {teste::ClasseDados::ZerosArquivo, 2, 7, -4369204.5696922103},
      {teste::ClasseDados::ZerosArquivo, 2, 14, -13664288.110506563},
      {teste::ClasseDados::ZerosGrade, 2, 18, -823799.99351507367},
  };
  for (const CasoPiso& c : casos) VerificaCasoPiso(c, 1e-9);
}

}  // namespace
}  // namespace korv::engine
