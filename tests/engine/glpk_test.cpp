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
// Of a larger problem about this many DMUs per frontier are solved and
// compared, so that the test stays fast.
constexpr int kDMUsPorFronteira = 12;

// The DMUs compared: all of a small problem; of a larger one every s-th and the last.
std::vector<int> DMUsComparadas(int N) {
  const int passo = N <= 3 * kDMUsPorFronteira ? 1 : N / kDMUsPorFronteira;
  std::vector<int> ks;
  for (int k = 1; k <= N; k += passo) ks.push_back(k);
  if (ks.back() != N) ks.push_back(N);
  return ks;
}

// The status of each DMU's LP on both frontiers, solved by the run's own loops
// for a small problem and DMU by DMU (the loops' body) for the sampled DMUs of
// a larger one.
struct Status {
  std::vector<int> padrao, invertida;
};
Status ResolveProblema(teste::ProblemaAleatorio& p) {
  model::VariaveisDEA& dea = *p.dea;
  const int N = dea.NumDMU;
  Status st{std::vector<int>(N + 1, -1), std::vector<int>(N + 1, -1)};
  LimpaResultados(dea);
  const std::vector<int> ks = DMUsComparadas(N);
  if (static_cast<int>(ks.size()) == N) {
    ExecutaFronteiraPadrao(dea, p.modelo, p.orientacao, p.normalizar);
    ExecutaFronteiraInvertida(dea, p.modelo, p.orientacao, p.normalizar, N + 1);
  }
  // The status, solving again where the loops ran: the same LP, the same result.
  for (int k : ks) {
    const double z = dea.MatResult[k][0], d = dea.ObjInvertida[k];
    st.padrao[k] = ResolvePadraoDMU(dea, k, p.modelo, p.orientacao, p.normalizar);
    st.invertida[k] = ResolveInvertidoDMU(dea, k, p.modelo, p.orientacao, p.normalizar);
    if (static_cast<int>(ks.size()) == N) {
      EXPECT_EQ(z, dea.MatResult[k][0]) << k;
      EXPECT_EQ(d, dea.ObjInvertida[k]) << k;
    }
  }
  return st;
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
  EXPECT_LE(Relativo(z, exato.z), kTolRelativa) << z << " GLPK " << ref.z << " exato " << exato.z;
}

// The weights of a result row as a point of the reference LP (w = w+ - w-).
std::vector<double> Pesos(const model::TLinhaResult& r, int T, bool bcc) {
  std::vector<double> w(r.begin() + 1, r.begin() + 1 + T);
  if (bcc) w.push_back(r[T + 1] - r[T + 2]);
  return w;
}

void ComparaPadrao(teste::ProblemaAleatorio& p, const Status& st, Contagem& conta) {
  const model::VariaveisDEA& dea = *p.dea;
  const int N = dea.NumDMU, T = dea.NumInputs + dea.NumOutputs;
  const bool bcc = p.modelo == Modelo::BCC;
  const int n = NumVarLP(p.modelo, dea.NumInputs, dea.NumOutputs);
  const bool semLinhasExtras = dea.NumRestricoes <= 0 && dea.NumRestrVirtuais <= 0;
  for (int k : DMUsComparadas(N)) {
    SCOPED_TRACE(testing::Message() << "padrao, DMU " << k);
    const LPDenso lp =
        teste::MontaLPReferencia(dea, k, p.modelo, p.orientacao, Fronteira::Padrao, p.normalizar);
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
      ASSERT_EQ(st.padrao[k], StatusLimitePivos) << "GLPK: " << ref.z;
      ++conta.ciclos;
      continue;
    }
    ++conta.otimos;
    ComparaOtimo(r[0], lp, ref, conta);
    const std::vector<double> w = Pesos(r, T, bcc);
    EXPECT_LE(teste::ViolacaoMaxima(lp, w), kTolRelativa);
    EXPECT_LE(Relativo(teste::Objetivo(lp, w), r[0]), kTolRelativa);
    if (semLinhasExtras) {
      const teste::ViolacaoDual v = teste::VerificaDual(lp, r, N, n);
      EXPECT_LE(v.dual, kTolRelativa);
      EXPECT_GE(v.menorLambda, -1e-9);
    }
  }
}

void ComparaInvertida(teste::ProblemaAleatorio& p, const Status& st, Contagem& conta) {
  model::VariaveisDEA& dea = *p.dea;
  for (int k : DMUsComparadas(dea.NumDMU)) {
    SCOPED_TRACE(testing::Message() << "invertida, DMU " << k);
    const LPDenso lp = teste::MontaLPReferencia(dea, k, p.modelo, p.orientacao,
                                                Fronteira::Invertida, p.normalizar);
    const teste::ResultadoGLPK ref = teste::ResolveGLPK(lp);
    ASSERT_NE(ref.estado, EstadoGLPK::Outro);
    ASSERT_NE(ref.estado, EstadoGLPK::Ilimitado);
    if (ref.estado == EstadoGLPK::Inviavel) {
      ++conta.inviaveis;
      EXPECT_NE(st.invertida[k], StatusOtimo);
    } else if (st.invertida[k] == StatusLimitePivos) {
      ++conta.ciclos;
    } else {
      ++conta.otimos;
      ASSERT_EQ(st.invertida[k], StatusOtimo);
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
    const Status st = ResolveProblema(p);
    ComparaPadrao(p, st, conta);
    ComparaInvertida(p, st, conta);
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
