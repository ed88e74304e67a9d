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

enum class EstadoGLPK { Otimo, Inviavel, Ilimitado, Outro };
struct ResultadoGLPK {
  EstadoGLPK estado = EstadoGLPK::Outro;
  double z = 0.0;
  std::vector<double> w;  // the optimal point, one entry per column
};

// GLPK's simplex in floating point; with exato, then its exact (rational)
// simplex from that basis, for when the floating-point optimum is in doubt.
ResultadoGLPK ResolveGLPK(const LPDenso& lp, bool exato = false);

// The largest violation of the LP's bounds and rows at the point w, each row's
// relative to the magnitude of its terms (at least 1).
double ViolacaoMaxima(const LPDenso& lp, const std::vector<double>& w);
double Objetivo(const LPDenso& lp, const std::vector<double>& w);

}  // namespace korv::teste
