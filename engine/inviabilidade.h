// A proof that an LP has no feasible point: a Farkas ray y (y >= 0 on the
// less-or-equal rows, free on the equalities) with y.A >= 0 and y.b < 0, found
// by GLPK and checked on the LP as it was built (rows 0..m, columns 0..n, Wc
// Doubles per row; cells MINUS the coefficients, column 0 the right-hand
// sides; the last m3 rows equalities).
//
// The check is a proof, not a tolerance: y.A and y.b are summed in long double
// with a bound on their rounding errors, and a column whose y.A may be below 0
// must have an upper bound that the rows give every feasible point (the
// normalisation's b/a, then the less-or-equal rows); the most such columns
// could take from y.b must stay below half of it. An LP with an optimum, however
// large the weights it needs, thus never gets a proof.
#pragma once

namespace korv::engine {

// True when GLPK finds a ray and the check proves it.
bool ProvaInviabilidade(const double* C, int Wc, int m, int n, int m3);

// The check alone of a ray y (1..m; entries of less-or-equal rows below 0
// count as 0).
bool ProvaRaio(const double* C, int Wc, int m, int n, int m3, const double* y);

}  // namespace korv::engine
