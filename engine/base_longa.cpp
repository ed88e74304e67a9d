// A basis of an LP solved afresh from its data in long double, and the test of
// a stored optimum against it.
#include "engine/base_longa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/certificado.h"
#include "engine/simplex.h"

namespace korv::engine {
namespace {

constexpr int MaxNum = MaxNumeroVariavel + 1;

// The basis's point x (1..n) and duals y (1..m) in long double.
bool ResolveBaseLonga(const double* C, int Wc, int m, int n, const bool* basica, long double* x,
                      long double* y) {
  using LD = long double;
  // 1 MiB, so taken from the heap on a thread's first use: as a thread_local
  // array it would be zeroed at the start of every thread.
  using Matriz = std::array<LD, (MaxNumeroVariavel + 1) * (MaxNumeroVariavel + 1)>;
  thread_local std::unique_ptr<Matriz> luDaThread;
  if (!luDaThread) luDaThread = std::make_unique<Matriz>();
  Matriz& lu = *luDaThread;
  std::array<int, MaxNum + 1> var, perm;
  int k = 0;
  for (int v = 1; v <= n + m && k <= m; ++v) {
    if (basica[v]) var[++k] = v;
  }
  if (k != m) return false;
  auto B = [&](int i, int j) -> LD& { return lu[(i - 1) * m + (j - 1)]; };
  // Column j of B: the basic variable's column of the rows (a slack's is e_i).
  auto coluna = [&](int i, int j) -> LD {
    const int v = var[j];
    return v <= n ? -static_cast<LD>(C[i * Wc + v]) : (v - n == i ? 1.0L : 0.0L);
  };
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= m; ++j) B(i, j) = coluna(i, j);
  }
  for (int i = 1; i <= m; ++i) perm[i] = i;
  for (int j = 1; j <= m; ++j) {  // LU with partial pivoting, rows swapped in place
    int piv = j;
    for (int i = j + 1; i <= m; ++i) {
      if (std::fabs(B(i, j)) > std::fabs(B(piv, j))) piv = i;
    }
    if (B(piv, j) == 0.0L) return false;
    if (piv != j) {
      for (int c = 1; c <= m; ++c) std::swap(B(j, c), B(piv, c));
      std::swap(perm[j], perm[piv]);
    }
    for (int i = j + 1; i <= m; ++i) {
      const LD f = B(i, j) /= B(j, j);
      if (f == 0.0L) continue;
      for (int c = j + 1; c <= m; ++c) B(i, c) -= f * B(j, c);
    }
  }
  std::array<LD, MaxNum + 1> u, r;
  // B u = b, refined once with the residual b - B u.
  auto resolveB = [&](std::array<LD, MaxNum + 1>& v) {  // v: right-hand side in, solution out
    std::array<LD, MaxNum + 1> w;
    for (int i = 1; i <= m; ++i) w[i] = v[perm[i]];
    for (int i = 1; i <= m; ++i) {
      for (int c = 1; c < i; ++c) w[i] -= B(i, c) * w[c];
    }
    for (int i = m; i >= 1; --i) {
      for (int c = i + 1; c <= m; ++c) w[i] -= B(i, c) * w[c];
      w[i] /= B(i, i);
    }
    v = w;
  };
  for (int i = 1; i <= m; ++i) u[i] = C[i * Wc];
  resolveB(u);
  for (int i = 1; i <= m; ++i) {
    r[i] = C[i * Wc];
    for (int j = 1; j <= m; ++j) r[i] -= coluna(i, j) * u[j];
  }
  resolveB(r);
  for (int c = 1; c <= n; ++c) x[c] = 0.0L;
  for (int j = 1; j <= m; ++j) {
    if (var[j] <= n) x[var[j]] = u[j] + r[j];
  }
  // B^T y = c_B: U^T L^T P y = c_B.
  auto resolveBT = [&](std::array<LD, MaxNum + 1>& v) {
    std::array<LD, MaxNum + 1> w = v;
    for (int i = 1; i <= m; ++i) {
      for (int c = 1; c < i; ++c) w[i] -= B(c, i) * w[c];
      w[i] /= B(i, i);
    }
    for (int i = m; i >= 1; --i) {
      for (int c = i + 1; c <= m; ++c) w[i] -= B(c, i) * w[c];
    }
    for (int i = 1; i <= m; ++i) v[perm[i]] = w[i];
  };
  for (int j = 1; j <= m; ++j) u[j] = var[j] <= n ? static_cast<LD>(C[var[j]]) : 0.0L;
  resolveBT(u);
  for (int j = 1; j <= m; ++j) {
    r[j] = var[j] <= n ? static_cast<LD>(C[var[j]]) : 0.0L;
    for (int i = 1; i <= m; ++i) r[j] -= coluna(i, j) * u[i];
  }
  resolveBT(r);
  for (int i = 1; i <= m; ++i) y[i] = u[i] + r[i];
  return true;
}

}  // namespace

long double OtimoDaBase(const double* C, int Wc, int m, int n, const long double* x,
                        const long double* y) {
  long double zp = 0.0L, ep = 0.0L, zd = 0.0L, ed = 0.0L;
  for (int c = 1; c <= n; ++c) {
    zp += C[c] * x[c];
    ep += std::fabs(C[c] * x[c]);
  }
  for (int i = 1; i <= m; ++i) {
    zd += C[i * Wc] * y[i];
    ed += std::fabs(C[i * Wc] * y[i]);
  }
  return ed < ep ? zd : zp;
}

bool ResolveBase(const double* C, int Wc, int m, int n, const bool* basica, double* x, double* y,
                 long double* z) {
  std::array<long double, MaxNum + 1> xl, yl;
  if (!ResolveBaseLonga(C, Wc, m, n, basica, xl.data(), yl.data())) return false;
  for (int c = 1; c <= n; ++c) x[c] = static_cast<double>(xl[c]);
  for (int i = 1; i <= m; ++i) y[i] = static_cast<double>(yl[i]);
  if (z) *z = OtimoDaBase(C, Wc, m, n, xl.data(), yl.data());
  return true;
}

double DesvioOtimoDaBase(const double* C, int Wc, int m, int n, const bool* basica, const double* x,
                         double z) {
  if (!ObjetivoCancela(C, n, x, z)) return 0.0;
  std::array<long double, MaxNum + 1> xl, yl;
  if (!(z == z) || !ResolveBaseLonga(C, Wc, m, n, basica, xl.data(), yl.data())) return HUGE_VAL;
  const long double otimo = OtimoDaBase(C, Wc, m, n, xl.data(), yl.data());
  const long double unidade = std::max(1.0L, std::fabs(otimo));
  // The stored point's own objective too, up to the rounding its Doubles
  // carry (1e-15 of the terms, 1e-6 of the check's eps).
  long double zx = 0.0L, termos = 0.0L;
  for (int c = 1; c <= n; ++c) {
    zx += static_cast<long double>(C[c]) * x[c];
    termos += std::fabs(static_cast<long double>(C[c]) * x[c]);
  }
  const long double desvioPonto = std::fabs(zx - z) / (unidade + 1e-6L * termos);
  return static_cast<double>(std::max(std::fabs(z - otimo) / unidade, desvioPonto));
}

}  // namespace korv::engine
