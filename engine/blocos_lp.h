// Building blocks of the DEA LPs: each writes part of one DMU's tableau (or
// reads a solved one) for the solver of simplex.h, whose tableau layout holds
// here too (row 0 the objective, column 0 the right-hand side, constraint cells
// MINUS the coefficients).
//
// LP variables, one column each: 1..I the input weights v_j, I+1..I+O the output
// weights u_r, and for BCC I+O+1 and I+O+2 the two non-negative parts w+ and w-
// of the free variable w = w+ - w-. n = I+O (CCR) or I+O+2 (BCC).
//
// Rows of DMU k's LP: 0 the objective; 1..N one less-or-equal row per DMU
// (right-hand side 0); then R weight-restriction rows; then, on the standard
// frontier, V virtual-weight rows; last the normalisation row (equality,
// right-hand side 1). So m = N+R+V+1, m1 = m-1, m2 = 0, m3 = 1.
//
// Every block works on any tableau (TableauLP) and any data matrix (DadosDEA):
// the DEA run and the cross evaluation pass MatSimplex and MatDados (the
// VariaveisDEA overloads do that), the variable selection its own tableau and
// data. Callers keep within the limits (N <= 150, I+O <= 20, R <= 20) and give a
// tableau with room for the rows and columns above; nothing here checks them.
#pragma once

#include <cstdint>

#include "model/dea_state.h"

namespace korv::engine {

enum class Modelo { CCR = 0, BCC = 1 };
enum class Orientacao { Input = 0, Output = 1 };
enum class Fronteira { Padrao, Invertida };

// A tableau: W Doubles per row, cell (r, c) at T[r * W + c].
struct TableauLP {
  double* T = nullptr;
  int W = 0;
  double& operator()(int r, int c) const { return T[r * W + c]; }
};
TableauLP TableauDe(model::TTableau& tableau);

// The data of one problem: Dados[i][c] is variable c of DMU i (i = 1..N, inputs
// c = 1..I, then outputs c = I+1..I+O).
struct DadosDEA {
  const model::TMatDEA* Dados = nullptr;
  int N = 0;
  int I = 0;
  int O = 0;
  double operator()(int i, int c) const { return (*Dados)[i][c]; }
};

// The number of LP variables of a model: I+O, 2 more for BCC.
int NumVarLP(Modelo modelo, int I, int O);

// Writes rows 0..N+1, columns 0..n of DMU k's standard-frontier LP; returns n.
// Input orientation: max u.y_k (+ w) s.t. v.x_k = 1, u.y_i - v.x_i (+ w) <= 0.
// Output orientation: max -(v.x_k (+ w)) s.t. u.y_k = 1, u.y_i - v.x_i (- w) <= 0.
int MontaModeloPadrao(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo,
                      Orientacao orientacao);

// Writes rows 0..N+1, columns 0..n of DMU k's inverted-frontier LP: the
// objective and the DMU rows of the standard LP with their signs changed, the
// same normalisation row; returns n.
int MontaModeloInvertido(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo,
                         Orientacao orientacao);

// Moves the output-weight columns I+1..I+O of rows 0..m before the input-weight
// columns 1..I (the rest stays). The inverted-frontier LP of input orientation
// so laid out is the standard output-oriented LP of the data with inputs and
// outputs swapped: the same LP with its variables renamed, so the same optimum,
// but its pivoting reaches it in a fraction of the pivots (mostly degenerate
// ones in phase 1 otherwise). Call it after the rows are all written.
void PoeOutputsPrimeiro(const TableauLP& t, int I, int O, int m);

// Adds the R weight-restriction rows after a MontaModelo* call: when normalizar,
// first divides every variable column 1..I+O of rows 0..N+1 by the larger of a
// floor (1e-5 on the standard frontier, none on the inverted one) and the
// column's largest magnitude over the DMU rows; then moves the normalisation row
// to N+R+1 and writes restriction r, "sum restr[r][c] * w_c <= 0" over c = 1..n,
// unscaled into row N+r. With R <= 0 it does nothing.
void AplicaRestricoes(const TableauLP& t, const DadosDEA& d, int n, const model::TMatDEA& restr,
                      int R, Fronteira fronteira, bool normalizar);

// Scaling floors of AplicaRestricoes.
inline constexpr double PisoEscalaPadrao = 1e-5;
inline constexpr double PisoEscalaInvertida = 0.0;

// The factors AplicaRestricoes divides the variable columns by: position c
// (1..I+O) the larger of the floor and the largest magnitude of variable c over
// the DMUs; 0 for a column it leaves alone (all zeros on a floor of 0.0) and
// at every other position. The LP's slack of variable c times its factor is
// that slack in the data's units.
model::TLinhaDEA FatoresEscala(const DadosDEA& d, double piso);

// Adds the virtual-weight rows of DMU k's standard-frontier LP behind the R
// restriction rows (R = 0 when there are none): the normalisation row, at
// N+R+1, moves to N+R+V+1 and the rows go to N+R+1..N+R+V, variable by variable,
// inputs first, a lower limit's row before the upper one's. A variable whose two
// limits are both non-zero with Lower >= Upper gets no row. The evaluated DMU's
// values are read from its own row k of the tableau, so they carry the column
// scaling when AplicaRestricoes applied it, and each share means the same as on
// the raw data. Returns V, the number of rows written (at most 2(I+O)).
int AplicaVirtuais(const TableauLP& t, const DadosDEA& d, int k, int n, int R,
                   const model::TLimVirtuais& limites);

// Reads a solved tableau and its lists into one result row: position 0 the
// optimum, v the value of every basic weight v <= n, n+i the lambda of every DMU i
// whose row slack is non-basic, n+N+v the slack of every non-basic weight v.
// Writes nothing else: the caller clears the row first.
void ExtraiResultado(const TableauLP& t, const std::uint8_t* colunas, const std::uint8_t* linhas,
                     int N, int n, int m, model::TLinhaResult& linha);

// ---- The same blocks on the program-wide variables: MatSimplex, MatDados with
// NumDMU, NumInputs and NumOutputs, MatRestr with NumRestricoes, LimVirtuais,
// VarColuna, VarLinha and row k of MatResult. ----

DadosDEA DadosDe(const model::VariaveisDEA& dea);
int MontaModeloPadrao(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao);
int MontaModeloInvertido(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao);
void AplicaRestricoes(model::VariaveisDEA& dea, int n, Fronteira fronteira, bool normalizar);
int AplicaVirtuais(model::VariaveisDEA& dea, int k, int n);
void ExtraiResultado(model::VariaveisDEA& dea, int k, int n, int m);

}  // namespace korv::engine
