// The check of an LP's answer: a point, its duals and the stored optimum held
// against the LP as it was built (rows 0..m, columns 0..n, Wc Doubles per row;
// cells MINUS the coefficients, column 0 the right-hand sides, row 0 the
// objective; the last m3 rows equalities, the others less-or-equal). O(m.n);
// the tolerances are EpsCertificado and EpsGanho (pl_certificado.h).
#pragma once

#include <array>

#include "engine/simplex.h"

namespace korv::engine {

// The columns GLPK gets. Two neighbouring columns that are exact opposites in
// every row and in the objective (BCC's w+ and w-) become one free column:
// their sum is a ray along which nothing changes, and with rounding GLPK may
// see a tiny gain there and call the LP unbounded.
struct MapaColunas {
  std::array<int, MaxNumeroVariavel + 2> glpk{};         // our column c -> GLPK's column
  std::array<signed char, MaxNumeroVariavel + 2> par{};  // +1 first of an opposite pair, -1 second
  int num = 0;
};
MapaColunas MapeiaColunas(const double* C, int Wc, int m, int n);

// How far a point x (1..n), duals y (1..m) and stored optimum z are from an
// optimality certificate of the LP in C: the largest violation, each relative
// to the magnitude of the terms of its own row, column or objective.
double DesvioCertificado(const double* C, int Wc, int m, int n, int m3, const double* x,
                         const double* y, double z);

// True when the magnitudes of the objective's terms at x exceed
// CancelamentoObjetivo times max(1, |z|): an optimum that is the difference
// of far larger terms (BCC's v.x_k and w- on data at the floors with
// virtual-weight limits, weights of 1e10). The check measures the objective's
// gap against those terms, so there it lets through errors far above the
// optimum's own tolerance; such an optimum is also held against its basis's
// own in long double (base_longa.h).
inline constexpr double CancelamentoObjetivo = 1e3;
bool ObjetivoCancela(const double* C, int n, const double* x, double z);

// True when the deviation is at most EpsCertificado; it is written to desvio.
bool Certifica(const double* C, int Wc, int m, int n, int m3, const double* x, const double* y,
               double z, double* desvio = nullptr);

}  // namespace korv::engine
