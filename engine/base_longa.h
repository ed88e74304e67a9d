// A basis of an LP solved afresh from the LP's data (rows 0..m, columns 0..n,
// Wc Doubles per row; cells MINUS the coefficients, column 0 the right-hand
// sides, row 0 the objective), in long double with one step of refinement:
// GLPK finds the right basis of an LP whose data span many decades, but its
// values then carry errors that the check rightly refuses. And the test of a
// stored optimum against its basis's own where the objective cancels heavily
// (ObjetivoCancela): a Double optimum that is the difference of terms of 1e8
// can be off by far more than the check, measuring against those terms, sees.
#pragma once

namespace korv::engine {

// basica[v] for the variables 1..n+m (n+i the slack of row i): the point x
// (1..n) and the duals y (1..m) of that basis, and, when z is given, its
// optimum in long double (OtimoDaBase). False when the basis is not square
// or singular.
bool ResolveBase(const double* C, int Wc, int m, int n, const bool* basica, double* x, double* y,
                 long double* z = nullptr);

// The optimum of a point x (1..n) and duals y (1..m) that solve one basis, in
// long double: c.x or b.y (equal in exact arithmetic), whichever has the
// smaller terms. A DEA LP's right-hand sides are 0 but the normalisation's,
// so b.y hardly cancels where c.x is the difference of two huge terms.
long double OtimoDaBase(const double* C, int Wc, int m, int n, const long double* x,
                        const long double* y);

// Where the objective's terms at x cancel heavily, the gap between z and the
// basis's optimum, and between z and c.x beyond the rounding of x, relative to
// max(1, |that optimum|), infinite for a singular basis; 0 elsewhere.
double DesvioOtimoDaBase(const double* C, int Wc, int m, int n, const bool* basica, const double* x,
                         double z);

}  // namespace korv::engine
