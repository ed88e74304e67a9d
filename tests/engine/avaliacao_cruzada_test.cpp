// The cross evaluation's computation on the shared variables: the two LPs per
// DMU checked against GLPK, the matrix and its means.
#include "engine/avaliacao_cruzada.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/limites.h"
#include "tests/engine/problemas_aleatorios.h"
#include "tests/engine/referencia_glpk.h"

namespace korv {
namespace {

struct AvCruz {
  model::TVetDMU ef{};
  model::TMatDEA pesos{};
  std::unique_ptr<TMatAvCruz> mat = std::make_unique<TMatAvCruz>();
  void Executa(model::VariaveisDEA& dea) { ExecutaAvaliacaoCruzada(dea, ef, pesos, *mat); }
};

std::unique_ptr<model::VariaveisDEA> Problema(int N, int I, int O,
                                              std::initializer_list<double> valores) {
  auto dea = std::make_unique<model::VariaveisDEA>();
  dea->NumDMU = N;
  dea->NumInputs = I;
  dea->NumOutputs = O;
  auto v = valores.begin();
  for (int i = 1; i <= N; ++i) {
    for (int c = 1; c <= I + O; ++c) dea->MatDados[i][c] = *v++;
  }
  return dea;
}

TEST(AvaliacaoCruzada, DuasDMUsUmInputUmOutput) {
  auto dea = Problema(2, 1, 1, {1, 1, 1, 2});
  AvCruz r;
  r.Executa(*dea);
  EXPECT_DOUBLE_EQ(r.ef[1], 0.5);
  EXPECT_DOUBLE_EQ(r.ef[2], 1.0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ((*r.mat)[i][1], 0.5) << "rater " << i;
    EXPECT_DOUBLE_EQ((*r.mat)[i][2], 1.0) << "rater " << i;
    EXPECT_DOUBLE_EQ(r.pesos[i][1], 1.0);
    EXPECT_DOUBLE_EQ(r.pesos[i][2], 0.5);
  }
  double semDiagonal = 0.0;
  for (int o = 1; o <= 2; ++o) {
    EXPECT_DOUBLE_EQ(MediaCruzada(*r.mat, 2, o), r.ef[o]);
    ASSERT_TRUE(MediaCruzadaSemDiagonal(*r.mat, 2, o, semDiagonal));
    EXPECT_DOUBLE_EQ(semDiagonal, r.ef[o]);
  }
}

// The aggressive secondary LP of DMU o, stated from its algebra: minimise the
// other DMUs' virtual output (maximise its negative).
teste::LPDenso SegundoPLReferencia(const model::VariaveisDEA& dea, int o, double E) {
  const int N = dea.NumDMU, I = dea.NumInputs, T = I + dea.NumOutputs;
  teste::LPDenso lp;
  lp.colunas = T;
  lp.c.assign(T, 0.0);
  auto linha = [&](teste::LPDenso::Tipo tipo, double b) -> std::vector<double>& {
    lp.A.emplace_back(T, 0.0);
    lp.tipo.push_back(tipo);
    lp.b.push_back(b);
    return lp.A.back();
  };
  for (int r = 1; r <= N; ++r) {
    auto& a = linha(teste::LPDenso::Tipo::MenorIgual, 0.0);
    for (int c = 1; c <= T; ++c) a[c - 1] = c <= I ? -dea.MatDados[r][c] : dea.MatDados[r][c];
  }
  lp.linhasDMU = N;
  auto& mantem = linha(teste::LPDenso::Tipo::Igual, 0.0);
  auto& normal = linha(teste::LPDenso::Tipo::Igual, 1.0);
  for (int c = 1; c <= T; ++c) {
    double outros = 0.0;
    for (int r = 1; r <= N; ++r) outros += r != o ? dea.MatDados[r][c] : 0.0;
    if (c <= I) {
      mantem[c - 1] = -E * dea.MatDados[o][c];
      normal[c - 1] = outros;
    } else {
      mantem[c - 1] = dea.MatDados[o][c];
      lp.c[c - 1] = -outros;
    }
  }
  return lp;
}

TEST(AvaliacaoCruzada, ConfereComGLPKEmProblemasMaiores) {
  for (std::uint32_t semente : {11u, 12u, 13u}) {
    auto p = teste::ProblemaSimples(semente, 25, 3, 2);
    auto& dea = *p.dea;
    AvCruz r;
    r.Executa(dea);
    for (int o = 1; o <= dea.NumDMU; ++o) {
      SCOPED_TRACE(testing::Message() << "seed " << semente << ", DMU " << o);
      const auto ccr = teste::ResolveGLPK(
          teste::MontaLPReferencia(dea, o, engine::Modelo::CCR, engine::Orientacao::Input,
                                   engine::Fronteira::Padrao, false));
      ASSERT_EQ(ccr.estado, teste::EstadoGLPK::Otimo);
      EXPECT_NEAR(r.ef[o], ccr.z, 1e-7);
      // The diagonal keeps the DMU's own efficiency.
      EXPECT_NEAR((*r.mat)[o][o], r.ef[o], 1e-7);
      // The chosen weights are a solution of the aggressive LP.
      const auto lp = SegundoPLReferencia(dea, o, r.ef[o]);
      const auto agressivo = teste::ResolveGLPK(lp);
      ASSERT_EQ(agressivo.estado, teste::EstadoGLPK::Otimo);
      std::vector<double> w(r.pesos[o].begin() + 1, r.pesos[o].begin() + 1 + lp.colunas);
      EXPECT_LT(teste::ViolacaoMaxima(lp, w), 1e-7);
      EXPECT_NEAR(teste::Objetivo(lp, w), agressivo.z, 1e-6 * (1.0 + std::fabs(agressivo.z)));
    }
  }
}

// Zeros at the floor: first LPs whose rounded optimum lies above the DMU's
// efficiency (its secondary LP then has no feasible point as posed), and DMUs
// whose own virtual input and output are far below the rows' unit. Every
// DMU's weights are a feasible point of its secondary LP and keep its
// efficiency on the diagonal.
TEST(AvaliacaoCruzada, ZerosNoPisoMantemAEficiencia) {
  for (std::uint32_t semente : {1u, 3u}) {
    auto p = teste::ProblemaDaClasse(teste::ClasseDados::ZerosArquivo, teste::LinhasExtras::Nenhuma,
                                     semente);
    auto& dea = *p.dea;
    AvCruz r;
    r.Executa(dea);
    for (int o = 1; o <= dea.NumDMU; ++o) {
      SCOPED_TRACE(testing::Message() << "seed " << semente << ", DMU " << o);
      const auto lp = SegundoPLReferencia(dea, o, r.ef[o]);
      std::vector<double> w(r.pesos[o].begin() + 1, r.pesos[o].begin() + 1 + lp.colunas);
      EXPECT_LT(teste::ViolacaoMaxima(lp, w), 1e-7);
      EXPECT_NEAR((*r.mat)[o][o], r.ef[o], 1e-7 * r.ef[o]);
    }
  }
}

TEST(AvaliacaoCruzada, PesosDaAvaliacaoAnteriorNaoFicam) {
  auto p = teste::ProblemaSimples(5, 12, 4, 3);
  AvCruz r;
  for (auto& linha : r.pesos) linha.fill(99.0);
  r.Executa(*p.dea);
  for (int o = 1; o <= 12; ++o) {
    int basicos = 0;
    for (int v = 1; v <= 7; ++v) {
      EXPECT_NE(r.pesos[o][v], 99.0);
      basicos += r.pesos[o][v] != 0.0;
    }
    EXPECT_GE(basicos, 2) << "DMU " << o;  // at least one input and one output weight
  }
}

TEST(AvaliacaoCruzada, UmaDMUFicaComOsPesosDoPrimeiroPL) {
  auto dea = Problema(1, 2, 1, {2, 4, 3});
  AvCruz r;
  r.Executa(*dea);
  EXPECT_DOUBLE_EQ(r.ef[1], 1.0);
  EXPECT_NEAR((*r.mat)[1][1], 1.0, 1e-12);
  EXPECT_NEAR(MediaCruzada(*r.mat, 1, 1), 1.0, 1e-12);
  double semDiagonal = -1.0;
  EXPECT_FALSE(MediaCruzadaSemDiagonal(*r.mat, 1, 1, semDiagonal));
  // Its virtual input is 1 and its virtual output its efficiency.
  EXPECT_NEAR(r.pesos[1][1] * 2 + r.pesos[1][2] * 4, 1.0, 1e-12);
  EXPECT_NEAR(r.pesos[1][3] * 3, 1.0, 1e-12);
}

TEST(AvaliacaoCruzada, RecusaContagensForaDosLimites) {
  struct Caso {
    int N, I, O;
  };
  for (const Caso c : {Caso{151, 1, 1}, Caso{3, 15, 6}, Caso{3, 0, 2}, Caso{3, 2, 0}}) {
    auto dea = std::make_unique<model::VariaveisDEA>();
    dea->NumDMU = c.N;
    dea->NumInputs = c.I;
    dea->NumOutputs = c.O;
    AvCruz r;
    EXPECT_THROW(r.Executa(*dea), engine::ELimiteDEA) << c.N << " " << c.I << " " << c.O;
  }
}

}  // namespace
}  // namespace korv
