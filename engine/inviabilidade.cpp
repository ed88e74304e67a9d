// The Farkas proof of an LP without a feasible point.
#include "engine/inviabilidade.h"

#include <glpk.h>

#include <array>
#include <cmath>

#include "engine/simplex.h"

namespace korv::engine {
namespace {

using LD = long double;
constexpr int MaxNum = MaxNumeroVariavel + 1;

// Upper bounds that every feasible point meets (HUGE_VALL where the rows give
// none): an equality row with b > 0 and no negative coefficient bounds each of
// its variables by b / a; a less-or-equal row bounds a variable of positive
// coefficient by b plus what its bounded variables of negative coefficient
// can add, over a. Two passes; each bound is raised by a part in 1e12 against
// its own rounding.
void Limites(const double* C, int Wc, int m, int n, int m3, LD* limite) {
  auto a = [&](int i, int c) { return -static_cast<LD>(C[i * Wc + c]); };
  for (int c = 1; c <= n; ++c) limite[c] = HUGE_VALL;
  constexpr LD folga = 1.0L + 1e-12L;
  for (int i = m - m3 + 1; i <= m; ++i) {
    const LD b = C[i * Wc];
    bool normalizacao = b > 0.0L;
    for (int c = 1; c <= n && normalizacao; ++c) normalizacao = a(i, c) >= 0.0L;
    if (!normalizacao) continue;
    for (int c = 1; c <= n; ++c) {
      if (a(i, c) > 0.0L) limite[c] = std::fmin(limite[c], b / a(i, c) * folga);
    }
  }
  for (int passo = 0; passo < 2; ++passo) {
    for (int i = 1; i <= m - m3; ++i) {
      LD resto = C[i * Wc];
      for (int j = 1; j <= n && resto < HUGE_VALL; ++j) {
        if (a(i, j) < 0.0L) resto -= a(i, j) * limite[j];
      }
      if (!(resto < HUGE_VALL)) continue;
      for (int c = 1; c <= n; ++c) {
        if (a(i, c) > 0.0L) limite[c] = std::fmin(limite[c], resto / a(i, c) * folga);
      }
    }
  }
}

}  // namespace

bool ProvaRaio(const double* C, int Wc, int m, int n, int m3, const double* y) {
  // A sum of k products in long double is within k * 2^-63 of the sum of
  // their magnitudes (generously).
  const LD erro = (m + 2) * std::ldexp(1.0L, -62);
  auto yi = [&](int i) -> LD { return i <= m - m3 && y[i] < 0.0 ? 0.0L : y[i]; };
  LD yb = 0.0L, escalaB = 0.0L;
  for (int i = 1; i <= m; ++i) {
    const LD t = yi(i) * C[i * Wc];
    yb += t;
    escalaB += std::fabs(t);
  }
  const LD folgaB = -yb - erro * escalaB;  // at most -y.b, for sure
  if (!(folgaB > 0.0L)) return false;
  std::array<LD, MaxNum + 1> limite;
  Limites(C, Wc, m, n, m3, limite.data());
  LD perda = 0.0L;  // the most the columns of y.A below 0 could take
  for (int c = 1; c <= n; ++c) {
    LD g = 0.0L, escala = 0.0L;
    for (int i = 1; i <= m; ++i) {
      const LD t = -yi(i) * C[i * Wc + c];
      g += t;
      escala += std::fabs(t);
    }
    const LD falta = erro * escala - g;  // at least -(y.A)_c, for sure
    if (!(falta > 0.0L)) continue;
    if (!(limite[c] < HUGE_VALL)) return false;
    perda += falta * limite[c];
  }
  return perda < 0.5L * folgaB;
}

bool ProvaInviabilidade(const double* C, int Wc, int m, int n, int m3) {
  const int m1 = m - m3;
  // The ray as an LP of its own: a column y_i per row (y_i >= 0 on the
  // less-or-equal rows), a row per column (y.A_c >= 0) and y.b = -1.
  glp_prob* p = glp_create_prob();
  glp_add_rows(p, n + 1);
  glp_add_cols(p, m);
  // Least weight on the less-or-equal rows: no more rows in the ray than it needs.
  for (int i = 1; i <= m; ++i) {
    glp_set_col_bnds(p, i, i <= m1 ? GLP_LO : GLP_FR, 0.0, 0.0);
    glp_set_obj_coef(p, i, i <= m1 ? 1.0 : 0.0);
  }
  std::array<int, MaxNum + 1> ind;
  std::array<double, MaxNum + 1> val;
  for (int c = 1; c <= n; ++c) {
    glp_set_row_bnds(p, c, GLP_LO, 0.0, 0.0);
    int k = 0;
    for (int i = 1; i <= m; ++i) {
      const double a = -C[i * Wc + c];
      if (a == 0.0) continue;
      ind[++k] = i;
      val[k] = a;
    }
    glp_set_mat_row(p, c, k, ind.data(), val.data());
  }
  glp_set_row_bnds(p, n + 1, GLP_FX, -1.0, -1.0);
  int k = 0;
  for (int i = 1; i <= m; ++i) {
    if (C[i * Wc] == 0.0) continue;
    ind[++k] = i;
    val[k] = C[i * Wc];
  }
  glp_set_mat_row(p, n + 1, k, ind.data(), val.data());
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_OFF;
  parm.it_lim = 20 * (m + n) + 1000;
  const int saida = glp_term_out(GLP_OFF);
  glp_scale_prob(p, GLP_SF_AUTO);
  bool prova = false;
  if (k > 0 && glp_simplex(p, &parm) == 0 && glp_get_status(p) == GLP_OPT) {
    // GLPK's ray, then the same without the entries of rounding size next
    // to its largest (they leave y.A at rounding size below 0 in columns
    // that nothing bounds).
    std::array<double, MaxNum + 1> y;
    double maior = 0.0;
    for (int i = 1; i <= m; ++i) {
      const double v = glp_get_col_prim(p, i);
      y[i] = i <= m1 && v < 0.0 ? 0.0 : v;
      maior = std::fmax(maior, std::fabs(y[i]));
    }
    prova = ProvaRaio(C, Wc, m, n, m3, y.data());
    for (int i = 1; i <= m && !prova; ++i) {
      if (std::fabs(y[i]) <= 1e-12 * maior) y[i] = 0.0;
    }
    if (!prova) prova = ProvaRaio(C, Wc, m, n, m3, y.data());
  }
  glp_delete_prob(p);
  glp_term_out(saida);
  return prova;
}

}  // namespace korv::engine
