// A basis for an LP whose optimum GLPK's floating-point simplex misses: a
// two-phase primal simplex in long double on the copy (rows 0..m, columns
// 0..n, Wc Doubles per row; cells MINUS the coefficients, column 0 the
// right-hand sides, row 0 the objective; the last m3 rows equalities, the
// others less-or-equal). On data at the floors with virtual-weight limits,
// whose optima need weights of 1e6 to 1e10, GLPK's simplex fails or calls the
// LP infeasible; the eleven more bits find the optimal basis or one near it,
// from which GLPK's exact simplex then starts.
#pragma once

namespace korv::engine {

// Bland's rule, so that no basis comes back, within OrcamentoPivos pivots.
// On an optimum, basica[v] for the variables 1..n+m (n+i the slack of row i)
// tells its basis, and it returns true; false when it finds no optimum (no
// feasible point, unbounded, a negative right-hand side, or out of pivots).
bool SimplexLongo(const double* C, int Wc, int m, int n, int m3, bool* basica);

}  // namespace korv::engine
