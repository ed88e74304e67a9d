// The cross evaluation's two LPs per DMU and the cross-efficiency matrix.
#include "engine/avaliacao_cruzada.h"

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
// subject to the DMU rows, u.y_o - E v.x_o = 0 and the other DMUs' virtual
// input = 1. Cells hold minus the coefficients.
void MontaSegundoPL(const model::VariaveisDEA& dea, const engine::TableauLP& T, int o, double E) {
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
    T(N + 1, c) = input ? E * x[o][c] : -x[o][c];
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

// DMU o's secondary LP on the bench b, its weights into row o of pesos.
void SegundoPL(const model::VariaveisDEA& dea, const Bancada& b, model::TMatDEA& pesos, int o,
               double E) {
  const int N = dea.NumDMU;
  MontaSegundoPL(dea, engine::TableauDe(*b.T), o, E);
  engine::ResolveNaBancada(b, N + 2, dea.NumInputs + dea.NumOutputs, 2);
  LePesos(dea, b, pesos, o, N + 2);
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
