// The cross evaluation's two LPs per DMU and the cross-efficiency matrix.
#include "engine/avaliacao_cruzada.h"

#include <cmath>

#include "engine/blocos_lp.h"
#include "engine/equipe_threads.h"
#include "engine/limites.h"

namespace korv {
namespace {

using engine::Bancada;

// First LP of DMU o: the standard CCR input-oriented LP, m = N+1 (N DMU rows,
// the normalisation row).
double PrimeiroPL(const model::VariaveisDEA& dea, const Bancada& b, int o) {
  const engine::TableauLP t = engine::TableauDe(*b.T);
  const int n = engine::MontaModeloPadrao(t, engine::DadosDe(dea), o, engine::Modelo::CCR,
                                          engine::Orientacao::Input);
  engine::ResolveNaBancada(b, dea.NumDMU + 1, n);
  return t(0, 0);
}

// Secondary LP of DMU o, efficiency E: minimise the other DMUs' virtual output
// subject to the DMU rows, u.y_o - E v.x_o = 0 (times escala) and the other
// DMUs' virtual input = 1. Cells hold minus the coefficients.
void MontaSegundoPL(const model::VariaveisDEA& dea, const engine::TableauLP& T, int o, double E,
                    double escala) {
  const int N = dea.NumDMU;
  const int I = dea.NumInputs;
  const int n = I + dea.NumOutputs;
  const auto& x = dea.MatDados;
  T(0, 0) = 0.0;
  T(N + 1, 0) = 0.0;
  T(N + 2, 0) = 1.0;
  for (int c = 1; c <= n; ++c) {
    double outros = 0.0;
    for (int r = 1; r <= N; ++r) {
      if (r != o) outros += x[r][c];
    }
    const bool input = c <= I;
    T(0, c) = input ? 0.0 : -outros;
    T(N + 1, c) = escala * (input ? E * x[o][c] : -x[o][c]);
    T(N + 2, c) = input ? -outros : 0.0;
  }
  for (int r = 1; r <= N; ++r) {
    T(r, 0) = 0.0;
    for (int c = 1; c <= n; ++c) T(r, c) = c <= I ? x[r][c] : -x[r][c];
  }
}

// Row o of pesos := the weights basic in the bench's rows 1..m, 0 otherwise.
void LePesos(const model::VariaveisDEA& dea, const Bancada& b, model::TMatDEA& pesos, int o,
             int m) {
  const int n = dea.NumInputs + dea.NumOutputs;
  for (int v = 1; v <= n; ++v) pesos[o][v] = 0.0;
  for (int i = 1; i <= m; ++i) {
    const int v = (*b.linhas)[i];
    if (v <= n) pesos[o][v] = (*b.T)[i][0];
  }
}

// DMU o's secondary LP on the bench b into row o of pesos. Its weights must
// keep DMU o's efficiency E, u.y_o = E v.x_o, to a part in a million of the
// two sides: the check measures a row's residual against the unit of the
// weights, and when DMU o's data or E are tiny (zeros at the floor) both sides
// are far below it, so that weights with u.y_o = 0 could pass. Such an answer
// is solved again with that row scaled by a power of two to the size of its
// sides, so that the check sees them. E is the first LP's optimum as
// computed, which can lie above DMU o's efficiency by its rounding: then no
// weights keep it, the LP has no feasible point, and the certified solve says
// so; E is then lowered a decade at a time, from 1e-12 up to 1e-7 relative.
// Should no LP give weights, the first LP's weights stand, scaled to the other
// DMUs' virtual input of 1.
void SegundoPL(const model::VariaveisDEA& dea, const Bancada& b, model::TMatDEA& pesos, int o,
               double E) {
  const int N = dea.NumDMU;
  const int I = dea.NumInputs;
  const int n = I + dea.NumOutputs;
  const auto& x = dea.MatDados;
  double escala = 1.0;
  for (double folga : {0.0, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7}) {
    const double Ef = E * (1.0 - folga);
    for (int escalas = 0; escalas < 3; ++escalas) {
      MontaSegundoPL(dea, engine::TableauDe(*b.T), o, Ef, escala);
      if (engine::ResolveNaBancada(b, N + 2, n, 2) != 0) break;
      LePesos(dea, b, pesos, o, N + 2);
      double saida = 0.0, entrada = 0.0;
      for (int c = 1; c <= n; ++c) (c <= I ? entrada : saida) += pesos[o][c] * x[o][c];
      const double lados = saida + Ef * entrada;
      if (std::fabs(saida - Ef * entrada) <= 1e-6 * lados) return;
      if (!(lados > 0.0)) break;
      escala = std::ldexp(escala, -std::ilogb(lados));
    }
  }
  PrimeiroPL(dea, b, o);
  LePesos(dea, b, pesos, o, N + 1);
  double entrada = 0.0;
  for (int r = 1; r <= N; ++r) {
    for (int c = 1; c <= I && r != o; ++c) entrada += pesos[o][c] * x[r][c];
  }
  if (!(entrada > 0.0)) return;
  for (int c = 1; c <= n; ++c) pesos[o][c] /= entrada;
}

}  // namespace

void VerificaProblemaAvCruz(const model::VariaveisDEA& dea) {
  engine::VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  if (dea.NumInputs < 1 || dea.NumOutputs < 1) throw engine::ELimiteDEA(engine::MsgDimensoes);
}

void ExecutaAvaliacaoCruzada(model::VariaveisDEA& dea, model::TVetDMU& ef, model::TMatDEA& pesos,
                             TMatAvCruz& mat, int threads) {
  VerificaProblemaAvCruz(dea);
  const int N = dea.NumDMU;
  const Bancada propria = engine::BancadaDe(dea);
  engine::PorDMU(N, threads, propria,
                 [&](const Bancada& b, int o) { ef[o] = PrimeiroPL(dea, b, o); });
  if (N == 1) {
    LePesos(dea, propria, pesos, 1, N + 1);
  } else {
    engine::PorDMU(N, threads, propria,
                   [&](const Bancada& b, int o) { SegundoPL(dea, b, pesos, o, ef[o]); });
  }
  // Row i of the matrix: every DMU rated with DMU i's weights.
  engine::PorDMU(N, threads, propria, [&](const Bancada&, int i) {
    for (int o = 1; o <= N; ++o) mat[i][o] = EficienciaCruzada(dea, pesos, i, o);
  });
}

double EficienciaCruzada(const model::VariaveisDEA& dea, const model::TMatDEA& pesos, int i,
                         int o) {
  const int I = dea.NumInputs;
  const int n = I + dea.NumOutputs;
  double saida = 0.0;
  for (int c = I + 1; c <= n; ++c) saida += pesos[i][c] * dea.MatDados[o][c];
  double entrada = 0.0;
  for (int c = 1; c <= I; ++c) entrada += pesos[i][c] * dea.MatDados[o][c];
  return entrada > 0.0 ? saida / entrada : 0.0;
}

double MediaCruzada(const TMatAvCruz& mat, int N, int o) {
  double total = 0.0;
  for (int i = 1; i <= N; ++i) total += mat[i][o];
  return N > 0 ? total / N : 0.0;
}

bool MediaCruzadaSemDiagonal(const TMatAvCruz& mat, int N, int o, double& media) {
  if (N < 2) return false;
  double total = 0.0;
  for (int i = 1; i <= N; ++i) {
    if (i != o) total += mat[i][o];
  }
  media = total / (N - 1);
  return true;
}

}  // namespace korv
