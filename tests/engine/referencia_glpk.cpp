/*
 * Writes DEA problems as dense maximisation LPs, solves them with GLPK, and measures how far a
 * point or a result row is from satisfying them. The two Monta functions fill an LPDenso, which
 * the solver and the checks take as their only description of the problem. Row order matters to
 * VerificaDual alone: it expects the DMU rows first and the normalisation last. Nothing is kept
 * between calls, and GLPK's problem object lives within a single solve. Variables count from 1 in
 * the DEA data and in GLPK but from 0 in LPDenso, hence the - 1 offsets.
 */
#include "tests/engine/referencia_glpk.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>

namespace korv::teste {
namespace {

using engine::Fronteira;
using engine::Modelo;
using engine::Orientacao;

// The scale factor of each variable: the column's largest value over the DMUs,
// at least 1e-5 on the standard frontier.
std::vector<double> FatoresEscala(const model::VariaveisDEA& dea, Fronteira fronteira) {
  const int T = dea.NumInputs + dea.NumOutputs;
  std::vector<double> s(T + 1, 1.0);
  for (int c = 1; c <= T; ++c) {
    // The floor keeps an all-zero column divisible on the standard frontier (0 / 1e-5 = 0); the
    // inverted frontier has no floor, so each column there needs a positive value.
    double maior = fronteira == Fronteira::Padrao ? 1e-5 : 0.0;
    for (int i = 1; i <= dea.NumDMU; ++i) maior = std::max(maior, dea.MatDados[i][c]);
    s[c] = maior;
  }
  return s;
}

}  // namespace

// Rows are appended in a fixed order: DMUs, restrictions, virtual-weight shares, normalisation.
LPDenso MontaLPReferencia(const model::VariaveisDEA& dea, int k, Modelo modelo,
                          Orientacao orientacao, Fronteira fronteira, bool normalizar) {
  const int N = dea.NumDMU, I = dea.NumInputs, O = dea.NumOutputs, T = I + O;
  const bool bcc = modelo == Modelo::BCC;
  const bool input = orientacao == Orientacao::Input;
  const bool padrao = fronteira == Fronteira::Padrao;
  const int R = std::max(dea.NumRestricoes, 0);
  std::vector<double> s(T + 1, 1.0);
  // Dividing column c by s[c] multiplies its weight by s[c]. Without restriction rows that leaves
  // the optimum alone; with them it matters, because MatRestr's coefficients are used as they are
  // and so bind the scaled weights.
  if (R > 0 && normalizar) s = FatoresEscala(dea, fronteira);
  auto x = [&](int i, int c) { return dea.MatDados[i][c] / s[c]; };  // c = 1..T

  LPDenso lp;
  lp.colunas = T + (bcc ? 1 : 0);
  lp.livre = bcc;
  lp.c.assign(lp.colunas, 0.0);
  // The index is past the end of c for CCR, so each use is guarded by bcc.
  const int w = T;  // column of the free variable
  // Objective: input orientation maximises (-)u.y_k (+-w), output (-)v.x_k.
  if (padrao && input) {
    for (int r = I + 1; r <= T; ++r) lp.c[r - 1] = x(k, r);
    if (bcc) lp.c[w] = 1.0;
  } else if (padrao) {
    for (int j = 1; j <= I; ++j) lp.c[j - 1] = -x(k, j);
    if (bcc) lp.c[w] = -1.0;
  } else if (input) {
    for (int r = I + 1; r <= T; ++r) lp.c[r - 1] = -x(k, r);
    if (bcc) lp.c[w] = -1.0;
  } else {
    for (int j = 1; j <= I; ++j) lp.c[j - 1] = x(k, j);
    if (bcc) lp.c[w] = 1.0;
  }
  // The reference points into lp.A, and the next call may reallocate it, so a row must be filled
  // before another is requested.
  auto novaLinha = [&](LPDenso::Tipo tipo, double rhs) -> std::vector<double>& {
    lp.A.emplace_back(lp.colunas, 0.0);
    lp.tipo.push_back(tipo);
    lp.b.push_back(rhs);
    return lp.A.back();
  };
  // DMU rows: standard u.y_i - v.x_i, inverted v.x_i - u.y_i, at most 0.
  const double sinal = padrao ? 1.0 : -1.0;
  // This gives w the same sign in the DMU rows as in the objective: +1 for standard input and
  // inverted output, -1 for the other two.
  const double coefW = (padrao == input) ? 1.0 : -1.0;
  for (int i = 1; i <= N; ++i) {
    auto& a = novaLinha(LPDenso::Tipo::MenorIgual, 0.0);
    for (int j = 1; j <= I; ++j) a[j - 1] = -sinal * x(i, j);
    for (int r = I + 1; r <= T; ++r) a[r - 1] = sinal * x(i, r);
    if (bcc) a[w] = coefW;
  }
  lp.linhasDMU = N;
  for (int r = 1; r <= R; ++r) {
    auto& a = novaLinha(LPDenso::Tipo::MenorIgual, 0.0);
    for (int c = 1; c <= T; ++c) a[c - 1] = dea.MatRestr[r][c];
  }
  if (padrao && dea.NumRestrVirtuais > 0) {
    for (int j = 1; j <= T; ++j) {
      const auto& l = dea.LimVirtuais[j];
      // Zero means no limit on that side. A pair such as 0.6 and 0.4, or two equal limits, adds no
      // row at all.
      if (l.Lower != 0.0 && l.Upper != 0.0 && l.Lower >= l.Upper) continue;
      const int de = j <= I ? 1 : I + 1, ate = j <= I ? I : T;
      // share of j in the virtual input (output) of DMU k: x_j w_j / sum x_c w_c
      auto linhaParticipacao = [&](LPDenso::Tipo tipo, double limite) {
        // The ratio is multiplied out to stay linear. With inputs (2, 5), j = 1 and a lower limit
        // of 0.3, the row is 1.4 v1 - 1.5 v2 >= 0, that is 2 v1 >= 0.3 (2 v1 + 5 v2).
        auto& a = novaLinha(tipo, 0.0);
        for (int c = de; c <= ate; ++c) a[c - 1] = -limite * x(k, c);
        a[j - 1] += x(k, j);
      };
      if (l.Lower != 0.0) linhaParticipacao(LPDenso::Tipo::MaiorIgual, l.Lower);
      if (l.Upper != 0.0) linhaParticipacao(LPDenso::Tipo::MenorIgual, l.Upper);
    }
  }
  auto& norm = novaLinha(LPDenso::Tipo::Igual, 1.0);
  if (input) {
    for (int j = 1; j <= I; ++j) norm[j - 1] = x(k, j);
  } else {
    for (int r = I + 1; r <= T; ++r) norm[r - 1] = x(k, r);
  }
  return lp;
}

// Needs at least two DMUs: with one, the row of the others' inputs is empty and reads 0 = 1, which
// is infeasible.
LPDenso MontaLPSecundarioAvCruz(const model::VariaveisDEA& dea, int o, double E) {
  const int N = dea.NumDMU, I = dea.NumInputs, T = I + dea.NumOutputs;
  const auto& x = dea.MatDados;
  LPDenso lp;
  lp.colunas = T;
  lp.c.assign(T, 0.0);
  for (int i = 1; i <= N; ++i) {
    if (i == o) continue;
    for (int r = I + 1; r <= T; ++r) lp.c[r - 1] -= x[i][r];
  }
  // DMU o keeps its row here, although the objective and the input sum leave it out.
  for (int i = 1; i <= N; ++i) {
    std::vector<double> a(T, 0.0);
    for (int c = 1; c <= T; ++c) a[c - 1] = c <= I ? -x[i][c] : x[i][c];
    lp.A.push_back(a);
    lp.tipo.push_back(LPDenso::Tipo::MenorIgual);
    lp.b.push_back(0.0);
  }
  lp.linhasDMU = N;
  std::vector<double> eficiencia(T, 0.0), entrada(T, 0.0);
  for (int c = 1; c <= T; ++c) eficiencia[c - 1] = c <= I ? -E * x[o][c] : x[o][c];
  for (int i = 1; i <= N; ++i) {
    if (i == o) continue;
    for (int j = 1; j <= I; ++j) entrada[j - 1] += x[i][j];
  }
  lp.A.push_back(eficiencia);
  lp.A.push_back(entrada);
  lp.tipo.insert(lp.tipo.end(), {LPDenso::Tipo::Igual, LPDenso::Tipo::Igual});
  lp.b.insert(lp.b.end(), {0.0, 1.0});
  return lp;
}

ResultadoGLPK ResolveGLPK(const LPDenso& lp, bool exato) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MAX);
  const int m = static_cast<int>(lp.A.size());
  // GLPK aborts the program when asked to add fewer than one row.
  if (m > 0) glp_add_rows(p, m);
  glp_add_cols(p, lp.colunas);
  for (int c = 1; c <= lp.colunas; ++c) {
    const bool livre = lp.livre && c == lp.colunas;
    glp_set_col_bnds(p, c, livre ? GLP_FR : GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(p, c, lp.c[c - 1]);
  }
  // GLPK reads these arrays from element 1, so element 0 is padding and the count passed on is
  // size - 1.
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0.0};
  for (int i = 1; i <= m; ++i) {
    switch (lp.tipo[i - 1]) {
      case LPDenso::Tipo::MenorIgual: glp_set_row_bnds(p, i, GLP_UP, 0.0, lp.b[i - 1]); break;
      case LPDenso::Tipo::MaiorIgual: glp_set_row_bnds(p, i, GLP_LO, lp.b[i - 1], 0.0); break;
      case LPDenso::Tipo::Igual: glp_set_row_bnds(p, i, GLP_FX, lp.b[i - 1], lp.b[i - 1]); break;
    }
    for (int c = 1; c <= lp.colunas; ++c) {
      if (lp.A[i - 1][c - 1] == 0.0) continue;
      ia.push_back(i);
      ja.push_back(c);
      ar.push_back(lp.A[i - 1][c - 1]);
    }
  }
  glp_load_matrix(p, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  // Data in their own units (1e-3 .. 1e7 in one LP) stall GLPK without its
  // scaling; the iteration limit turns a stall into a failed comparison.
  const int saida = glp_term_out(GLP_OFF);
  glp_scale_prob(p, GLP_SF_AUTO);
  glp_term_out(saida);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  // With the presolver on, GLPK reports an infeasible LP through its return code, and the status
  // switch below would never see it.
  parm.presolve = GLP_OFF;
  parm.it_lim = 100000;
  ResultadoGLPK res;
  int erro = glp_simplex(p, &parm);
  if (erro == 0 && exato) {
    parm.tm_lim = 5000;  // a rational blow-up leaves the LP undecided instead of hanging
    erro = glp_exact(p, &parm);
  }
  if (erro == 0) {
    switch (glp_get_status(p)) {
      case GLP_OPT: res.estado = EstadoGLPK::Otimo; break;
      case GLP_NOFEAS: res.estado = EstadoGLPK::Inviavel; break;
      case GLP_UNBND: res.estado = EstadoGLPK::Ilimitado; break;
      default: res.estado = EstadoGLPK::Outro; break;
    }
  }
  // Filled even after an error or a non-optimal end, so callers must check estado before using z
  // or w.
  res.z = glp_get_obj_val(p);
  res.w.resize(lp.colunas);
  for (int c = 1; c <= lp.colunas; ++c) res.w[c - 1] = glp_get_col_prim(p, c);
  if (exato && res.estado == EstadoGLPK::Otimo) {
    // GLPK sums c.w in Doubles even after its exact simplex: where c.w is the
    // difference of terms of 1e11 (weights of data at the floors) that is off
    // by 1e-4. Its point and duals are the exact ones rounded, so the one of
    // c.w and b.y with the smaller terms, summed in long double, is the optimum.
    long double zp = 0.0L, ep = 0.0L, zd = 0.0L, ed = 0.0L;
    for (int c = 0; c < lp.colunas; ++c) {
      zp += static_cast<long double>(lp.c[c]) * res.w[c];
      ep += std::fabs(static_cast<long double>(lp.c[c]) * res.w[c]);
    }
    // By strong duality b.y equals c.w; the column bounds are zero and add nothing. In the LPs
    // built here b is 1 in one row and 0 elsewhere, so the dual sum has a single nonzero term and
    // no cancellation.
    for (size_t i = 0; i < lp.A.size(); ++i) {
      const long double t = static_cast<long double>(lp.b[i]) * glp_get_row_dual(p, i + 1);
      zd += t;
      ed += std::fabs(t);
    }
    res.z = static_cast<double>(ed < ep ? zd : zp);
  }
  glp_delete_prob(p);
  return res;
}

double Objetivo(const LPDenso& lp, const std::vector<double>& w) {
  double z = 0.0;
  for (int c = 0; c < lp.colunas; ++c) z += lp.c[c] * w[c];
  return z;
}

double ViolacaoMaxima(const LPDenso& lp, const std::vector<double>& w) {
  double pior = 0.0;
  for (int c = 0; c < lp.colunas; ++c) {
    if (!(lp.livre && c == lp.colunas - 1)) pior = std::max(pior, -w[c]);
  }
  for (size_t i = 0; i < lp.A.size(); ++i) {
    double lado = 0.0, escala = std::fabs(lp.b[i]);
    for (int c = 0; c < lp.colunas; ++c) {
      lado += lp.A[i][c] * w[c];
      escala += std::fabs(lp.A[i][c] * w[c]);
    }
    // For terms 3 and -2 with b = 0 the side is 1 and the scale 5, so d = 0.2: a violation of a <=
    // row, none of a >= row.
    const double d = (lado - lp.b[i]) / std::max(1.0, escala);
    switch (lp.tipo[i]) {
      case LPDenso::Tipo::MenorIgual: pior = std::max(pior, d); break;
      case LPDenso::Tipo::MaiorIgual: pior = std::max(pior, -d); break;
      case LPDenso::Tipo::Igual: pior = std::max(pior, std::fabs(d)); break;
    }
  }
  return pior;
}

ViolacaoDual VerificaDual(const LPDenso& lp, const model::TLinhaResult& r, int N, int n) {
  ViolacaoDual v;
  const int T = lp.livre ? lp.colunas - 1 : lp.colunas;
  for (int j = 0; j < lp.colunas; ++j) {
    // r[0], the objective value, serves as the multiplier of the normalisation row, the only row
    // with a nonzero b.
    double soma = lp.A.back()[j] * r[0] - lp.c[j];
    double escala = std::fabs(lp.A.back()[j] * r[0]) + std::fabs(lp.c[j]);
    for (int i = 0; i < N; ++i) {
      soma += lp.A[i][j] * r[n + 1 + i];
      escala += std::fabs(lp.A[i][j] * r[n + 1 + i]);
    }
    const double folga = j < T ? r[n + N + 1 + j] : 0.0;
    v.dual = std::max(v.dual, std::fabs(soma - folga) / std::max(1.0, escala));
  }
  // The minimum starts from 0, so lambdas that are all positive give 0 and only a negative one
  // shows.
  for (int i = 0; i < N; ++i) v.menorLambda = std::min(v.menorLambda, r[n + 1 + i]);
  return v;
}

}  // namespace korv::teste
