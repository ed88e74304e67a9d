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
  // A column is open while its bound is infinite or negative: a row in which
  // it has a negative coefficient bounds nothing (but the column's partner),
  // so such rows are passed over without summing.
  std::array<bool, MaxNum + 1> aberta;
  auto abre = [&](int c) { aberta[c] = limite[c] < 0.0 || limite[c] == HUGE_VAL; };
  int porLimitar = 0;  // columns still without a bound; none left ends the pass
  for (int c = 1; c <= n; ++c) {
    abre(c);
    porLimitar += limite[c] == HUGE_VAL;
  }
  for (int i = 1; i <= m - m3 && porLimitar > 0; ++i) {
    int abertas = 0;  // counted up to 2: a partner takes at most one away
    for (int j = 1; j <= n && abertas < 2; ++j) abertas += aberta[j] && a(i, j) < 0.0;
    if (abertas >= 2) continue;
    for (int c = 1; c <= n; ++c) {
      if (!(a(i, c) > 0.0) || limite[c] != HUGE_VAL) continue;
      const int p = parceiro(c);
      if (abertas - (p != 0 && aberta[p] && a(i, p) < 0.0) > 0) continue;
      double resto = C[i * Wc];  // b plus the most the negative terms can give
      for (int j = 1; j <= n && resto < HUGE_VAL; ++j) {
        if (a(i, j) >= 0.0 || j == p) continue;
        resto += limite[j] < 0.0 ? HUGE_VAL : -a(i, j) * limite[j];
      }
      if (resto < HUGE_VAL) {
        limite[c] = -1.0 - resto / a(i, c);
        abre(c);
        --porLimitar;
      }
    }
  }
  // Bounds from the second pass are kept negative until it ends, so that
  // they do not feed each other within it.
  for (int c = 1; c <= n; ++c) {
    if (limite[c] == HUGE_VAL) limite[c] = 0.0;
    if (limite[c] < 0.0) limite[c] = -1.0 - limite[c];
  }
}

// Rows i..i+k-1 (k <= 4) at x: lado the sum of a_ic x_c, escala bMax plus
// the sum of their magnitudes, each summed in column order; the rows are
// summed side by side so that their additions overlap.
void SomaLinhas(const double* C, int Wc, int i, int k, int n, const double* x, double bMax,
                std::array<double, 4>& lado, std::array<double, 4>& escala) {
  const double* r[4];
  for (int j = 0; j < 4; ++j) r[j] = C + (i + std::min(j, k - 1)) * Wc;
  double l0 = 0.0, l1 = 0.0, l2 = 0.0, l3 = 0.0;
  double e0 = bMax, e1 = bMax, e2 = bMax, e3 = bMax;
  for (int c = 1; c <= n; ++c) {
    const double xc = x[c];
    const double t0 = -r[0][c] * xc, t1 = -r[1][c] * xc, t2 = -r[2][c] * xc, t3 = -r[3][c] * xc;
    l0 += t0;
    l1 += t1;
    l2 += t2;
    l3 += t3;
    e0 += std::fabs(t0);
    e1 += std::fabs(t1);
    e2 += std::fabs(t2);
    e3 += std::fabs(t3);
  }
  lado = {l0, l1, l2, l3};
  escala = {e0, e1, e2, e3};
}

// The reduced costs c_c - y.A_c (rc) and cMax plus the magnitudes of their
// terms (escala), each summed in row order, for all columns at once.
void CustosReduzidos(const double* C, int Wc, int m, int n, const double* y, double cMax,
                     double* rc, double* escala) {
  for (int c = 1; c <= n; ++c) {
    rc[c] = C[c];
    escala[c] = cMax;
  }
  for (int i = 1; i <= m; ++i) {
    const double yi = y[i];
    const double* linha = C + i * Wc;
    for (int c = 1; c <= n; ++c) {
      const double t = yi * -linha[c];
      rc[c] -= t;
      escala[c] += std::fabs(t);
    }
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
  std::array<double, 4> lados, escalas;
  for (int i = 1; i <= m; ++i) {
    const int k = (i - 1) % 4;
    if (k == 0) SomaLinhas(C, Wc, i, std::min(4, m - i + 1), n, x, bMax, lados, escalas);
    const double b = C[i * Wc];
    const double lado = lados[k], escala = escalas[k];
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
  std::array<double, MaxNum + 1> custos, escalasCustos, limite;
  CustosReduzidos(C, Wc, m, n, y, cMax, custos.data(), escalasCustos.data());
  bool limitesProntos = false;
  for (int c = 1; c <= n; ++c) {
    const double rc = custos[c];
    conta(rc == rc ? rc : HUGE_VAL, escalasCustos[c]);
    // A bound on the objective's own error: held to EpsGanho.
    if (rc > 0.0) {
      if (!limitesProntos) LimitesDasVariaveis(C, Wc, m, n, m3, limite.data());
      limitesProntos = true;
      conta(rc * std::max(limite[c], std::fabs(x[c])) * (EpsCertificado / EpsGanho),
            escalaObjetivo);
    }
  }
  // The two objectives, and the stored optimum, agree.
  double zp = 0.0, zd = 0.0, escD = 0.0;
  for (int c = 1; c <= n; ++c) zp += C[c] * x[c];
  const double escP = zp0;  // the magnitudes of c.x's terms, summed above
  for (int i = 1; i <= m; ++i) {
    zd += C[i * Wc] * y[i];
    escD += std::fabs(C[i * Wc] * y[i]);
  }
  conta(std::fabs(zp - zd), escP + escD);
  conta(z == z ? std::fabs(z - zp) : HUGE_VAL, escP + escD);
  return pior;
}

bool ObjetivoCancela(const double* C, int n, const double* x, double z) {
  double termos = 0.0;
  for (int c = 1; c <= n; ++c) termos += std::fabs(C[c] * x[c]);
  return termos > CancelamentoObjetivo * std::max(1.0, std::fabs(z));
}

bool Certifica(const double* C, int Wc, int m, int n, int m3, const double* x, const double* y,
               double z, double* desvio) {
  const double d = DesvioCertificado(C, Wc, m, n, m3, x, y, z);
  if (desvio) *desvio = d;
  return d <= EpsCertificado;
}

}  // namespace korv::engine
