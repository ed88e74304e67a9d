// An independent statement of the DEA LPs, written from their algebra rather
// than from the tableau, solved by GLPK. The tests compare the engine's optima
// with it; the benchmark times GLPK on the same LPs.
#pragma once

#include <vector>

#include "engine/blocos_lp.h"
#include "model/dea_state.h"

namespace korv::teste {

// One DEA LP of DMU k in plain form: maximise c.w subject to rows A w (<=, >= or
// =) b; columns 0..I+O-1 are v_1..v_I, u_1..u_O (non-negative), and for BCC the
// last column is the free variable w.
struct LPDenso {
  enum class Tipo { MenorIgual, MaiorIgual, Igual };
  int colunas = 0;
  bool livre = false;  // the last column is free (BCC)
  std::vector<double> c;
  std::vector<std::vector<double>> A;
  std::vector<Tipo> tipo;
  std::vector<double> b;
  int linhasDMU = 0;  // rows 0..N-1 are the DMU rows
};

// The LP of DMU k with the restriction rows (NumRestricoes > 0, scaled columns
// when normalizar) and, on the standard frontier, the virtual-weight rows.
LPDenso MontaLPReferencia(const model::VariaveisDEA& dea, int k, engine::Modelo modelo,
                          engine::Orientacao orientacao, engine::Fronteira fronteira,
                          bool normalizar);

// The cross evaluation's secondary LP of DMU o whose efficiency is E: maximise
// minus the other DMUs' virtual output subject to the DMU rows, u.y_o = E v.x_o
// and the other DMUs' virtual input = 1 (CCR, no free column).
LPDenso MontaLPSecundarioAvCruz(const model::VariaveisDEA& dea, int o, double E);

enum class EstadoGLPK { Otimo, Inviavel, Ilimitado, Outro };
struct ResultadoGLPK {
  EstadoGLPK estado = EstadoGLPK::Outro;
  double z = 0.0;
  std::vector<double> w;  // the optimal point, one entry per column
};

// GLPK's simplex in floating point; with exato, then its exact (rational)
// simplex from that basis, for when the floating-point optimum is in doubt.
// The exact simplex stops after 5 s (its numbers can grow without end on data
// spanning many decades): the state is then Outro.
ResultadoGLPK ResolveGLPK(const LPDenso& lp, bool exato = false);

// The largest violation of the LP's bounds and rows at the point w, each row's
// relative to the magnitude of its terms (at least 1).
double ViolacaoMaxima(const LPDenso& lp, const std::vector<double>& w);
double Objetivo(const LPDenso& lp, const std::vector<double>& w);

// A result row's lambdas (positions n+1..n+N) and slacks (n+N+1..) against the
// dual of the reference LP of a run without extra rows (its rows are the N DMU
// rows and the normalisation row e): A^T lambda + z e - c = s for every
// variable, the free w without slack. `dual` is the largest residual relative
// to the magnitude of its terms (at least 1), `menorLambda` the smallest lambda.
struct ViolacaoDual {
  double dual = 0.0;
  double menorLambda = 0.0;
};
ViolacaoDual VerificaDual(const LPDenso& lp, const model::TLinhaResult& r, int N, int n);

}  // namespace korv::teste
