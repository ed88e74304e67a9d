// The check of an LP's answer against the LP as it was built.
#include "engine/certificado.h"

#include <algorithm>
#include <cmath>

#include "engine/pl_certificado.h"

namespace korv::engine {
namespace {

constexpr int MaxNum = MaxNumeroVariavel + 1;

// A violation against the scale it is measured by: 0 when there is none,
// infinite for a NaN or a violation on a scale of 0.
double Razao(double violacao, double escala) {
  if (violacao <= 0.0) return 0.0;
  if (!(violacao == violacao) || !(escala > 0.0)) return HUGE_VAL;
  return violacao / escala;
}

// Upper bounds of the variables that the rows imply: an equality row with a
// positive right-hand side and no negative coefficient (a normalisation)
// bounds each of its variables by b / a; then one pass over the
// less-or-equal rows bounds a variable of positive coefficient by the bounded
// ones of negative coefficient (a DMU row bounds the output weights by the
// input weights). A variable left unbounded (BCC's w+ and w-) gets 0: its
// own value stands in for it.
void LimitesDasVariaveis(const double* C, int Wc, int m, int n, int m3, double* limite) {
  auto a = [&](int i, int c) { return -C[i * Wc + c]; };
  // Of an opposite pair (w+, w-) only the free difference matters: a row
  // bounds it without its partner's term.
  const MapaColunas mapa = MapeiaColunas(C, Wc, m, n);
  auto parceiro = [&](int c) { return mapa.par[c] == 0 ? 0 : c + mapa.par[c]; };
  for (int c = 1; c <= n; ++c) limite[c] = HUGE_VAL;
  for (int i = m - m3 + 1; i <= m; ++i) {
    const double b = C[i * Wc];
    bool normalizacao = b > 0.0;
    for (int c = 1; c <= n && normalizacao; ++c) normalizacao = a(i, c) >= 0.0;
    if (!normalizacao) continue;
    for (int c = 1; c <= n; ++c) {
      if (a(i, c) > 0.0) limite[c] = std::min(limite[c], b / a(i, c));
    }
  }
  for (int i = 1; i <= m - m3; ++i) {
    for (int c = 1; c <= n; ++c) {
      if (!(a(i, c) > 0.0) || limite[c] != HUGE_VAL) continue;
      double resto = C[i * Wc];  // b plus the most the negative terms can give
      for (int j = 1; j <= n && resto < HUGE_VAL; ++j) {
        if (a(i, j) >= 0.0 || j == parceiro(c)) continue;
        resto += limite[j] < 0.0 ? HUGE_VAL : -a(i, j) * limite[j];
      }
      if (resto < HUGE_VAL) limite[c] = -1.0 - resto / a(i, c);
    }
  }
  // Bounds from the second pass are kept negative until it ends, so that
  // they do not feed each other within it.
  for (int c = 1; c <= n; ++c) {
    if (limite[c] == HUGE_VAL) limite[c] = 0.0;
    if (limite[c] < 0.0) limite[c] = -1.0 - limite[c];
  }
}

}  // namespace

MapaColunas MapeiaColunas(const double* C, int Wc, int m, int n) {
  MapaColunas mapa;
  for (int c = 1; c <= n; ++c) {
    mapa.glpk[c] = ++mapa.num;
    if (c == n) break;
    bool opostas = true, nula = true;
    for (int r = 0; r <= m && opostas; ++r) {
      opostas = C[r * Wc + c + 1] == -C[r * Wc + c];
      nula = nula && C[r * Wc + c] == 0.0;
    }
    if (!opostas || nula) continue;
    mapa.par[c] = 1;
    mapa.par[c + 1] = -1;
    mapa.glpk[++c] = mapa.num;
  }
  return mapa;
}

// How far a point x (1..n), duals y (1..m) and stored optimum z are from an
// optimality certificate of the LP in C (rows 0..m, columns 0..n, Wc per row;
// cells MINUS the coefficients, column 0 the right-hand sides, row 0 the
// objective): the largest violation, each relative to the magnitude of the
// terms of its own row, column or objective. The answer is certified when it
// is at most EpsCertificado.
double DesvioCertificado(const double* C, int Wc, int m, int n, int m3, const double* x,
                         const double* y, double z) {
  const int m1 = m - m3;
  auto a = [&](int i, int c) { return -C[i * Wc + c]; };
  double pior = 0.0;
  auto conta = [&](double violacao, double escala) {
    pior = std::max(pior, Razao(violacao, escala));
  };
  // Rows: the residual against the magnitude of the row's terms, and at least
  // against the largest right-hand side (the normalisation's 1), the unit in
  // which the weights are measured: a row of tiny terms (a restriction that
  // holds a weight at 0) is otherwise judged on its rounding noise alone.
  double bMax = 0.0, cMax = 0.0;
  for (int i = 1; i <= m; ++i) bMax = std::max(bMax, std::fabs(C[i * Wc]));
  for (int c = 1; c <= n; ++c) cMax = std::max(cMax, std::fabs(C[c]));
  double escalaLinhas = 0.0;
  for (int i = 1; i <= m; ++i) {
    const double b = C[i * Wc];
    double lado = 0.0, escala = bMax;
    for (int c = 1; c <= n; ++c) {
      const double t = a(i, c) * x[c];
      lado += t;
      escala += std::fabs(t);
    }
    const double r = lado - b;
    conta(i <= m1 ? r : std::fabs(r), escala);
    if (!(r == r)) pior = HUGE_VAL;
    escalaLinhas = std::max(escalaLinhas, escala);
  }
  // x >= 0: what a negative value adds to any row, against the rows' scale.
  for (int c = 1; c <= n; ++c) {
    if (x[c] >= 0.0) continue;
    double coluna = 0.0;
    for (int i = 1; i <= m; ++i) coluna = std::max(coluna, std::fabs(a(i, c)));
    conta(x[c] == x[c] ? -x[c] * coluna : HUGE_VAL, escalaLinhas);
  }
  // The duals of the less-or-equal rows taken as at least 0 (a negative one
  // is no dual value; clamped, what it leaves shows in the reduced costs and
  // in the gap), those of the equality rows as they are.
  std::array<double, MaxNum + 1> yc;
  for (int i = 1; i <= m; ++i) {
    if (!(y[i] == y[i])) return HUGE_VAL;
    yc[i] = i <= m1 && y[i] < 0.0 ? 0.0 : y[i];
  }
  y = yc.data();
  // Dual constraints: the reduced cost c_c - y.A_c is at most 0, against the
  // magnitude of its terms and at least the largest objective coefficient;
  // and what a positive one could add to the objective, with x_c taken up to
  // its bound, against the objective's scale (weights of data at the floor
  // reach 1e6, so a reduced cost of rounding size can hide a gain of percents).
  double zp0 = 0.0;
  for (int c = 1; c <= n; ++c) zp0 += std::fabs(C[c] * x[c]);
  // (at least 1, the optima being compared as relative errors of at least 1)
  const double escalaObjetivo = std::max({1.0, zp0, std::fabs(z)});
  std::array<double, MaxNum + 1> limite;
  LimitesDasVariaveis(C, Wc, m, n, m3, limite.data());
  for (int c = 1; c <= n; ++c) {
    const double cc = C[c];
    double rc = cc, escala = cMax;
    for (int i = 1; i <= m; ++i) {
      const double t = y[i] * a(i, c);
      rc -= t;
      escala += std::fabs(t);
    }
    conta(rc == rc ? rc : HUGE_VAL, escala);
    // A bound on the objective's own error: held to EpsGanho.
    if (rc > 0.0) {
      conta(rc * std::max(limite[c], std::fabs(x[c])) * (EpsCertificado / EpsGanho),
            escalaObjetivo);
    }
  }
  // The two objectives, and the stored optimum, agree.
  double zp = 0.0, escP = 0.0, zd = 0.0, escD = 0.0;
  for (int c = 1; c <= n; ++c) {
    zp += C[c] * x[c];
    escP += std::fabs(C[c] * x[c]);
  }
  for (int i = 1; i <= m; ++i) {
    zd += C[i * Wc] * y[i];
    escD += std::fabs(C[i * Wc] * y[i]);
  }
  conta(std::fabs(zp - zd), escP + escD);
  conta(z == z ? std::fabs(z - zp) : HUGE_VAL, escP + escD);
  return pior;
}

bool Certifica(const double* C, int Wc, int m, int n, int m3, const double* x, const double* y,
               double z, double* desvio) {
  const double d = DesvioCertificado(C, Wc, m, n, m3, x, y, z);
  if (desvio) *desvio = d;
  return d <= EpsCertificado;
}

}  // namespace korv::engine
