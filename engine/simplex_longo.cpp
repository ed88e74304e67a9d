// The long-double two-phase simplex that finds a basis GLPK misses.
#include "engine/simplex_longo.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/pl_certificado.h"
#include "engine/simplex.h"

namespace korv::engine {
namespace {

using LD = long double;

// The tableau of the non-basic columns: row r holds x_B(r) = T[r][0] -
// sum_j T[r][j] x_N(j); row 0 the objective, z = T[0][0] - sum_j T[0][j]
// x_N(j), row m+1 phase 1's (minus the sum of the equality rows' slacks,
// which serve as artificial variables).
struct Tabela {
  int m = 0, n = 0, w = 0;
  std::vector<LD> t;
  std::vector<int> base, fora;  // basic variable of row r, variable of column j
  LD& operator()(int r, int j) { return t[r * w + j]; }
};

// A pivot against the largest entry of its column: entries of 1e-6 beside
// 1e11 are true pivots there (weights of 1e10 times data at the floor).
constexpr LD TolPivo = 1e-17L;
// A gain: phase 1's reduced costs on data at the floor reach 1e-12 (the
// normalisation's 1e-6 times a weight's 1e-6).
constexpr LD TolCusto = 1e-14L;

bool Artificial(int v, int n, int m, int m3) { return v > n + m - m3; }

void Monta(Tabela& T, const double* C, int Wc, int m, int n, int m3) {
  T.m = m;
  T.n = n;
  T.w = n + 1;
  T.t.assign((m + 2) * T.w, 0.0L);
  T.base.resize(m + 1);
  T.fora.resize(n + 1);
  for (int j = 1; j <= n; ++j) {
    T.fora[j] = j;
    T(0, j) = -static_cast<LD>(C[j]);
  }
  for (int i = 1; i <= m; ++i) {
    T.base[i] = n + i;
    for (int j = 0; j <= n; ++j) T(i, j) = j == 0 ? C[i * Wc] : -static_cast<LD>(C[i * Wc + j]);
    if (i <= m - m3) continue;
    for (int j = 0; j <= n; ++j) T(m + 1, j) -= T(i, j);
  }
}

void Pivota(Tabela& T, int r, int e) {
  const LD a = T(r, e);
  for (int j = 0; j <= T.n; ++j) {
    if (j != e) T(r, j) /= a;
  }
  T(r, e) = 1.0L / a;
  for (int i = 0; i <= T.m + 1; ++i) {
    const LD f = T(i, e);
    if (i == r || f == 0.0L) continue;
    for (int j = 0; j <= T.n; ++j) {
      if (j != e) T(i, j) -= f * T(r, j);
    }
    T(i, e) = -f * T(r, e);
  }
  std::swap(T.base[r], T.fora[e]);
}

// Bland's entering column of objective row o: the lowest variable that gains.
int Entra(Tabela& T, int o, int m3) {
  int melhor = 0;
  for (int j = 1; j <= T.n; ++j) {
    const int v = T.fora[j];
    if (Artificial(v, T.n, T.m, m3) || !(T(o, j) < -TolCusto)) continue;
    if (melhor == 0 || v < T.fora[melhor]) melhor = j;
  }
  return melhor;
}

// The leaving row: the least ratio, ties to the lowest variable; an
// artificial variable still basic in phase 2 (at zero) leaves first at any
// pivot, so that it stays at zero.
int Sai(Tabela& T, int e, int m3, bool fase2) {
  LD maior = 0.0L;
  for (int i = 1; i <= T.m; ++i) maior = std::max(maior, std::fabs(T(i, e)));
  const LD tol = TolPivo * maior;
  int melhor = 0;
  LD razao = 0.0L;
  for (int i = 1; i <= T.m; ++i) {
    const LD a = T(i, e);
    const bool art = fase2 && Artificial(T.base[i], T.n, T.m, m3);
    if (art && std::fabs(a) > tol) return i;
    if (!(a > tol)) continue;
    const LD q = std::max(T(i, 0), 0.0L) / a;
    if (melhor == 0 || q < razao || (q == razao && T.base[i] < T.base[melhor])) {
      melhor = i;
      razao = q;
    }
  }
  return melhor;
}

// Pivots on objective row o to its optimum; false when unbounded or out of
// pivots.
bool Fase(Tabela& T, int o, int m3, int& pivos) {
  for (;;) {
    const int e = Entra(T, o, m3);
    if (e == 0) return true;
    const int r = Sai(T, e, m3, o == 0);
    if (--pivos < 0) return false;
    if (r == 0 && o == 0) return false;
    // Phase 1 is bounded: a gain along a column that no row bounds there is
    // rounding, and it is dropped.
    if (r == 0) {
      T(o, e) = 0.0L;
      continue;
    }
    Pivota(T, r, e);
  }
}

}  // namespace

bool SimplexLongo(const double* C, int Wc, int m, int n, int m3, bool* basica) {
  LD escalaB = 0.0L;
  for (int i = 1; i <= m; ++i) {
    if (C[i * Wc] < 0.0) return false;
    escalaB = std::max(escalaB, static_cast<LD>(C[i * Wc]));
  }
  thread_local Tabela T;
  Monta(T, C, Wc, m, n, m3);
  int pivos = OrcamentoPivos(m, n);
  if (m3 > 0) {
    if (!Fase(T, m + 1, m3, pivos)) return false;
    if (T(m + 1, 0) < -1e-9L * std::max(1.0L, escalaB)) return false;
  }
  if (!Fase(T, 0, m3, pivos)) return false;
  for (int v = 1; v <= n + m; ++v) basica[v] = false;
  for (int i = 1; i <= m; ++i) basica[T.base[i]] = true;
  return true;
}

}  // namespace korv::engine
