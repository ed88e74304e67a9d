// The engine against an independent solver: for a few hundred random DEA
// problems of every kind, the standard and inverted LPs (all of them in a small
// problem, a dozen per frontier in a large one) are also written from their
// algebra and solved by GLPK. The optima agree to 1e-7 relative and the
// infeasible LPs are the same. Where GLPK's floating-point optimum differs by
// more, its exact rational simplex decides (GLPK's own rounding is then the
// larger error now and then). On the standard frontier the stored weights are
// checked to be an optimal point of GLPK's LP, and without extra rows the stored
// lambdas and slacks to satisfy the dual constraints at the optimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/dea_run.h"
#include "tests/engine/problemas_aleatorios.h"
#include "tests/engine/referencia_glpk.h"

namespace korv::engine {
namespace {

using teste::EstadoGLPK;
using teste::LPDenso;

constexpr int kProblemas = 300;
constexpr double kTolRelativa = 1e-7;
// Of a larger problem GLPK checks about this many DMUs per frontier (the
// engine solves them all), so that the test stays fast.
constexpr int kDMUsPorFronteira = 12;

// The DMUs compared: all of a small problem; of a larger one every s-th and the last.
std::vector<int> DMUsComparadas(int N) {
  const int passo = N <= 3 * kDMUsPorFronteira ? 1 : N / kDMUsPorFronteira;
  std::vector<int> ks;
  for (int k = 1; k <= N; k += passo) ks.push_back(k);
  if (ks.back() != N) ks.push_back(N);
  return ks;
}

double Relativo(double a, double b) { return std::fabs(a - b) / std::max(1.0, std::fabs(b)); }

struct Contagem {
  int otimos = 0, inviaveis = 0, ciclos = 0, exatos = 0;
  int comRestricoes = 0, comVirtuais = 0, ambos = 0;
};

// The optimum z of the engine against GLPK's; GLPK's exact simplex settles a
// difference above the tolerance.
void ComparaOtimo(double z, const LPDenso& lp, const teste::ResultadoGLPK& ref, Contagem& conta) {
  if (Relativo(z, ref.z) <= kTolRelativa) return;
  ++conta.exatos;
  const teste::ResultadoGLPK exato = teste::ResolveGLPK(lp, true);
  ASSERT_EQ(exato.estado, EstadoGLPK::Otimo);
  EXPECT_LE(Relativo(z, exato.z), kTolRelativa)
      << z << " GLPK " << ref.z << " exato " << exato.z;
}

// Solves DMU k's standard LP again, as the run does, for its status.
int StatusPadrao(teste::ProblemaAleatorio& p, int k) {
  model::VariaveisDEA& dea = *p.dea;
  const int n = MontaModeloPadrao(dea, k, p.modelo, p.orientacao);
  const int R = std::max(dea.NumRestricoes, 0);
  AplicaRestricoes(dea, n, Fronteira::Padrao, p.normalizar);
  const int V = dea.NumRestrVirtuais > 0 ? AplicaVirtuais(dea, k, n) : 0;
  const int m = dea.NumDMU + R + V + 1;
  Simplex(dea.MatSimplex, m, n, m - 1, 0, 1, dea.StatusSimplex, dea.VarColuna, dea.VarLinha);
  return dea.StatusSimplex;
}

// The weights of a result row as a point of the reference LP (w = w+ - w-).
std::vector<double> Pesos(const model::TLinhaResult& r, int T, bool bcc) {
  std::vector<double> w(r.begin() + 1, r.begin() + 1 + T);
  if (bcc) w.push_back(r[T + 1] - r[T + 2]);
  return w;
}

// A^T lambda + z e - c = s for every variable of the reference LP (its rows are
// the N DMU rows and the normalisation row e, nothing else); the free w has no
// slack.
void VerificaDual(const LPDenso& lp, const model::TLinhaResult& r, int N, int n) {
  const int T = lp.livre ? lp.colunas - 1 : lp.colunas;
  for (int j = 0; j < lp.colunas; ++j) {
    double soma = lp.A.back()[j] * r[0] - lp.c[j];
    double escala = std::fabs(lp.A.back()[j] * r[0]) + std::fabs(lp.c[j]);
    for (int i = 0; i < N; ++i) {
      soma += lp.A[i][j] * r[n + 1 + i];
      escala += std::fabs(lp.A[i][j] * r[n + 1 + i]);
    }
    const double folga = j < T ? r[n + N + 1 + j] : 0.0;
    EXPECT_LE(std::fabs(soma - folga), kTolRelativa * std::max(1.0, escala)) << "variavel " << j;
  }
  for (int i = 0; i < N; ++i) EXPECT_GE(r[n + 1 + i], -1e-9);
}

void ComparaPadrao(teste::ProblemaAleatorio& p, Contagem& conta) {
  const model::VariaveisDEA& dea = *p.dea;
  const int N = dea.NumDMU, T = dea.NumInputs + dea.NumOutputs;
  const bool bcc = p.modelo == Modelo::BCC;
  const int n = NumVarLP(p.modelo, dea.NumInputs, dea.NumOutputs);
  const bool semLinhasExtras = dea.NumRestricoes <= 0 && dea.NumRestrVirtuais <= 0;
  for (int k : DMUsComparadas(N)) {
    SCOPED_TRACE(testing::Message() << "padrao, DMU " << k);
    const LPDenso lp = teste::MontaLPReferencia(dea, k, p.modelo, p.orientacao, Fronteira::Padrao,
                                                p.normalizar);
    const teste::ResultadoGLPK ref = teste::ResolveGLPK(lp);
    const model::TLinhaResult& r = dea.MatResult[k];
    ASSERT_NE(ref.estado, EstadoGLPK::Outro);
    ASSERT_NE(ref.estado, EstadoGLPK::Ilimitado);
    if (ref.estado == EstadoGLPK::Inviavel) {
      ++conta.inviaveis;
      EXPECT_EQ(r[0], MarcadorSemOtimo);
      continue;
    }
    if (r[0] == MarcadorSemOtimo) {
      // Only a solve stopped by the pivot limit may miss an optimum.
      ASSERT_EQ(StatusPadrao(p, k), StatusLimitePivos) << "GLPK: " << ref.z;
      ++conta.ciclos;
      continue;
    }
    ++conta.otimos;
    ComparaOtimo(r[0], lp, ref, conta);
    const std::vector<double> w = Pesos(r, T, bcc);
    EXPECT_LE(teste::ViolacaoMaxima(lp, w), kTolRelativa);
    EXPECT_LE(Relativo(teste::Objetivo(lp, w), r[0]), kTolRelativa);
    if (semLinhasExtras) VerificaDual(lp, r, N, n);
  }
}

void ComparaInvertida(teste::ProblemaAleatorio& p, Contagem& conta) {
  model::VariaveisDEA& dea = *p.dea;
  const int N = dea.NumDMU;
  const int R = std::max(dea.NumRestricoes, 0);
  for (int k : DMUsComparadas(N)) {
    SCOPED_TRACE(testing::Message() << "invertida, DMU " << k);
    const LPDenso lp = teste::MontaLPReferencia(dea, k, p.modelo, p.orientacao,
                                                Fronteira::Invertida, p.normalizar);
    const teste::ResultadoGLPK ref = teste::ResolveGLPK(lp);
    ASSERT_NE(ref.estado, EstadoGLPK::Outro);
    ASSERT_NE(ref.estado, EstadoGLPK::Ilimitado);
    // The run keeps only cell [0][0]; the status comes from solving DMU k's LP again.
    const int n = MontaModeloInvertido(dea, k, p.modelo, p.orientacao);
    AplicaRestricoes(dea, n, Fronteira::Invertida, p.normalizar);
    Simplex(dea.MatSimplex, N + R + 1, n, N + R, 0, 1, dea.StatusSimplex, dea.VarColuna,
            dea.VarLinha);
    EXPECT_EQ(dea.MatSimplex[0][0], dea.ObjInvertida[k]);
    if (ref.estado == EstadoGLPK::Inviavel) {
      ++conta.inviaveis;
      EXPECT_NE(dea.StatusSimplex, StatusOtimo);
    } else if (dea.StatusSimplex == StatusLimitePivos) {
      ++conta.ciclos;
    } else {
      ++conta.otimos;
      ASSERT_EQ(dea.StatusSimplex, StatusOtimo);
      ComparaOtimo(dea.ObjInvertida[k], lp, ref, conta);
    }
  }
}

TEST(ComparacaoGLPK, ProblemasAleatoriosDeTodosOsTipos) {
  Contagem conta;
  for (int semente = 1; semente <= kProblemas; ++semente) {
    teste::ProblemaAleatorio p = teste::ProblemaVariado(semente);
    model::VariaveisDEA& dea = *p.dea;
    SCOPED_TRACE(testing::Message()
                 << "semente " << semente << ": N=" << dea.NumDMU << " I=" << dea.NumInputs
                 << " O=" << dea.NumOutputs << (p.modelo == Modelo::BCC ? " BCC" : " CCR")
                 << (p.orientacao == Orientacao::Output ? " output" : " input")
                 << " R=" << dea.NumRestricoes << " V=" << dea.NumRestrVirtuais
                 << (p.normalizar ? " escalado" : ""));
    conta.comRestricoes += dea.NumRestricoes > 0;
    conta.comVirtuais += dea.NumRestrVirtuais > 0;
    conta.ambos += dea.NumRestricoes > 0 && dea.NumRestrVirtuais > 0;
    LimpaResultados(dea);
    ExecutaFronteiraPadrao(dea, p.modelo, p.orientacao, p.normalizar);
    ExecutaFronteiraInvertida(dea, p.modelo, p.orientacao, p.normalizar, dea.NumDMU + 1);
    ComparaPadrao(p, conta);
    ComparaInvertida(p, conta);
    if (testing::Test::HasFatalFailure()) return;
  }
  // The sample covers every kind of problem and both outcomes.
  EXPECT_GT(conta.comRestricoes, kProblemas / 4);
  EXPECT_GT(conta.comVirtuais, kProblemas / 4);
  EXPECT_GT(conta.ambos, kProblemas / 10);
  EXPECT_GT(conta.inviaveis, 100);
  EXPECT_GT(conta.otimos, 3000);
  // Cycling is rare: at most a few LPs in the whole sample.
  EXPECT_LE(conta.ciclos, kProblemas / 100) << conta.ciclos << " ciclos";
  std::printf("%d otimos (%d pelo simplex exato), %d inviaveis, %d ciclos\n", conta.otimos,
              conta.exatos, conta.inviaveis, conta.ciclos);
}

}  // namespace
}  // namespace korv::engine
