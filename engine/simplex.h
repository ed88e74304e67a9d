// The one LP routine of the program: a dense two-phase tableau simplex.
//
// The tableau. T points at row 0; a row holds W Doubles, so cell (r, c) is
// T[r * W + c]; rows and columns count from 0. With m constraint rows and n
// variables the routine uses rows 0..m+1 and columns 0..n:
//
//   row 0                objective, maximised. T[0][0] is its constant term (the
//                        callers write 0; on exit it holds the objective's value
//                        at the final basis), T[0][c] the coefficient of
//                        variable c with its own sign.
//   rows 1..m1           less-or-equal rows      } T[i][0] = b_i >= 0, the
//   rows m1+1..m1+m2     greater-or-equal rows   } right-hand side; T[i][c] =
//   rows m1+m2+1..m      equality rows           } MINUS the coefficient a_ic.
//   row m+1              the phase-1 auxiliary row; Simplex writes it, and only
//                        when m2+m3 > 0.
//
// At the start and after every pivot the tableau reads: the variable basic in
// row i equals T[i][0] + sum over c of T[i][c] * (variable non-basic in column c),
// and the objective equals T[0][0] + sum over c of T[0][c] * (the same). Non-basic
// variables are 0, so T[i][0] is the value of row i's basic variable.
//
// Variables are numbered 1..n (the structural ones; column c holds variable c at
// the start) and n+i for the auxiliary variable of row i (slack, surplus or
// artificial), basic in row i at the start. n+m must stay below 256, since the
// two result lists hold 8-bit numbers. Lists count from entry 1; entry 0 is not
// used:
//   colunas[1..n]  the variable non-basic in each column;
//   linhas[1..m]   the variable basic in each constraint row.
//
// On exit, whatever the status: T[0][0] the objective at the final basis, T[i][0]
// the value of linhas[i], T[0][c] the change of the objective per unit of
// colunas[c] (at an optimum 0 or less in every eligible column; callers read
// -T[0][c] as a dual value or a reduced cost). A column taken by an equality
// row's artificial variable in phase 1 leaves the eligible list for good and its
// row-0 entry means nothing.
#pragma once

#include <cstdint>

#include "model/dea_types.h"

namespace korv::engine {

// Outcomes written into the status on every exit; callers tell 0 from non-zero.
inline constexpr int StatusOtimo = 0;            // an optimum was found
inline constexpr int StatusIlimitado = 1;        // unbounded (phase 2 found no pivot row)
inline constexpr int StatusInviavel = 2;         // infeasible (phase 1 failed)
inline constexpr int StatusLimitePivos = 3;      // LimitePivos reached: the LP cycles or stalls
inline constexpr int StatusEntradaInvalida = 4;  // counts, sizes or right-hand sides refused

// Phase 1: an auxiliary entry must exceed it to enter, and the auxiliary
// right-hand side within +-TolFase1 counts as feasible.
inline constexpr double TolFase1 = 1e-6;
// Ratio test: a pivot-column entry qualifies its row only when below -TolPivo.
inline constexpr double TolPivo = 1e-6;
// Phase 2 stops when no eligible objective entry is above TolOtimo. At a
// degenerate optimum (the DEA LPs are full of them) the entries that are 0 in
// exact arithmetic come out as rounding noise of either sign; pivoting on that
// noise walks the basis away from the optimum.
inline constexpr double TolOtimo = 1e-9;
// Phase 2: a column chosen for an objective entry of at most TolResiduo that
// finds no pivot row is a rounding residue of a zero, not an unbounded ray; the
// solve stops there as optimal (every eligible entry is then at most TolResiduo).
inline constexpr double TolResiduo = 1e-6;
// Pivots per call (both phases). Most DEA LPs need well under a thousand, the
// largest plain ones up to some tens of thousands; with restriction rows the
// degenerate phase 1 can stall far longer, and now and then it never ends. The
// limit stops such a solve (in about two seconds on the largest tableau).
inline constexpr int LimitePivos = 1000000;
// Largest variable number an 8-bit list entry holds: n + m <= MaxNumeroVariavel.
inline constexpr int MaxNumeroVariavel = 255;

// Watches a solve: AntesDoPivo is called before every pivot with its phase (1
// or 2), its row and column, the variable that leaves (the row's basic one) and
// the one that enters (the column's). A false answer stops the solve there
// with StatusLimitePivos, the tableau and the lists as they are. Without a
// watcher the solve runs as described above.
class VigiaSimplex {
 public:
  virtual bool AntesDoPivo(int fase, int ip, int kp, int sai, int entra) = 0;

 protected:
  ~VigiaSimplex() = default;
};

// Maximises row 0 of the tableau above. m = m1+m2+m3, n >= 1, W >= n+1, the
// tableau has at least m+2 rows, n+m <= 255 and every right-hand side is 0 or
// more; a call that breaks one of the checkable ones (all but the tableau's row
// count) gets StatusEntradaInvalida and leaves tableau and lists untouched.
// The work lists live on the stack: the routine allocates nothing.
void Simplex(double* T, int W, int m, int n, int m1, int m2, int m3, int& status,
             std::uint8_t* colunas, std::uint8_t* linhas, VigiaSimplex* vigia = nullptr);

// The same on a program-sized tableau (MatSimplex) and its two lists.
void Simplex(model::TTableau& T, int m, int n, int m1, int m2, int m3, int& status,
             model::TListaColunas& colunas, model::TListaLinhas& linhas,
             VigiaSimplex* vigia = nullptr);

// ---- The three steps, exposed for the tests. Lists count from entry 1. ----

enum class RegraColuna {
  Simples,   // the largest entry
  Absoluta,  // the entry of largest magnitude (it keeps its sign)
};

// Column choice in row r over lista[1..count]: the first entry wins ties. With
// count = 0 there is no column: kp = 0 and bmax = 0.0.
void MaxLinha(const double* T, int W, int r, const int* lista, int count, RegraColuna regra,
              int& kp, double& bmax);

// Minimum-ratio test in column kp over the rows linhas[1..count]; rows whose
// entry is not below -TolPivo never qualify. Equal ratios (as Doubles) go to the
// row whose ratio -T[r][c]/T[r][kp] is smaller in the first column c = 1..n where
// the two rows differ; the earlier row keeps a full tie. ip = 0 when no row
// qualifies (q is then left as it was).
void RazaoMin(const double* T, int W, int n, const int* linhas, int count, int kp, int& ip,
              double& q);

// Exchanges the basic variable of row ip with the non-basic one of column kp,
// updating rows 0..i1 and columns 0..k1.
void Pivo(double* T, int W, int i1, int k1, int ip, int kp);

}  // namespace korv::engine
