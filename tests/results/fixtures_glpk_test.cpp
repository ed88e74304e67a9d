// The numbers of the fixture reports checked against GLPK, on a statement of
// the DEA LPs written here from their algebra. For every DMU:
// - the standard efficiency is GLPK's optimum, the inverted one GLPK's optimum
//   of the inverted LP, and the composite columns follow from them;
// - the weights are a feasible point with that optimum (primal optimal);
// - the benchmarks' lambdas and the slacks are dual feasible with the same
//   objective, for some multipliers of the restriction rows (dual optimal),
//   the DMUs that are no benchmark having lambda 0. The weights are those of
//   the scaled columns when the run scaled them, the slacks are in the data's
//   units: the dual is that of the same LP on the raw data, whose restriction
//   rows carry each coefficient times its column's scale factor;
// - radial values and targets follow from the data, the optimum and the slack.
// Optimal weights and lambdas need not be unique, so the check is optimality,
// not equality with one solution.
#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/encoding.h"
#include "tests/results/casos_fixture.h"
#include "tests/results/resultados_teste.h"

namespace korv::teste {
namespace {

// The report's numbers carry 6 or 8 decimals and 8 significant digits.
constexpr double kTol = 2e-6;
// A weight or lambda printed with 8 decimals and at most 8 significant digits
// is off by at most 5e-9 plus 5e-8 of its value.
double ErroImpresso(double v) { return 5e-9 + 5e-8 * std::abs(v); }

// ---- the LPs: maximise c.w subject to A w <= 0 (DMU rows), R w <= 0
// (restriction rows), a.w = 1, weights >= 0 and, for BCC, one free variable
// (last column).
struct LP {
  std::vector<double> c;
  std::vector<std::vector<double>> dmu;
  std::vector<std::vector<double>> restr;
  std::vector<double> norm;
  bool livre = false;
  int Colunas() const { return static_cast<int>(c.size()); }
};

// The factor each variable column is divided by in the run's LPs; 1 when the
// run does not scale.
std::vector<double> Escala(const CasoFixture& caso, bool invertida) {
  const int V = caso.I + caso.O;
  std::vector<double> escala(V, 1.0);
  if (caso.normalizar && !caso.restricoes.empty()) {
    for (int j = 0; j < V; ++j) {
      escala[j] = invertida ? 0.0 : 1e-5;
      for (const auto& linha : caso.dados) escala[j] = std::max(escala[j], linha[j]);
    }
  }
  return escala;
}

enum class Unidades { DaRodada, DosDados };

// DMU k's LP as the run states it (scaled columns when it scales) or the same
// LP on the raw data: weight j of the one is weight j of the other times the
// column's factor, the optimum is the same.
LP MontaLP(const CasoFixture& caso, int k, bool invertida, Unidades unidades = Unidades::DaRodada) {
  const int V = caso.I + caso.O;
  const std::vector<double> escala = Escala(caso, invertida);
  const bool crus = unidades == Unidades::DosDados;
  const auto x = [&](int i, int j) {
    return crus ? caso.dados[i][j] : caso.dados[i][j] / escala[j];
  };
  const bool out = caso.output;
  const int cols = V + (caso.bcc ? 1 : 0);
  LP lp;
  lp.livre = caso.bcc;
  lp.c.assign(cols, 0.0);
  lp.norm.assign(cols, 0.0);
  for (int j = 0; j < V; ++j) {
    const bool entrada = j < caso.I;
    // Input orientation: max u.y_k (+ w), v.x_k = 1; output: max -(v.x_k (+ w)), u.y_k = 1.
    if (out) {
      lp.c[j] = entrada ? -x(k, j) : 0.0;
      lp.norm[j] = entrada ? 0.0 : x(k, j);
    } else {
      lp.c[j] = entrada ? 0.0 : x(k, j);
      lp.norm[j] = entrada ? x(k, j) : 0.0;
    }
  }
  if (caso.bcc) lp.c[V] = out ? -1.0 : 1.0;
  for (int i = 0; i < caso.N; ++i) {
    std::vector<double> linha(cols, 0.0);
    for (int j = 0; j < V; ++j) linha[j] = j < caso.I ? -x(i, j) : x(i, j);
    if (caso.bcc) linha[V] = out ? -1.0 : 1.0;
    lp.dmu.push_back(linha);
  }
  if (invertida) {  // the objective and the DMU rows change sign
    for (double& v : lp.c) v = -v;
    for (auto& linha : lp.dmu) {
      for (double& v : linha) v = -v;
    }
  }
  for (const auto& r : caso.restricoes) {
    std::vector<double> linha(cols, 0.0);
    for (int j = 0; j < V; ++j) linha[j] = -r[j] * (crus ? escala[j] : 1.0);  // typed as "sum >= 0"
    lp.restr.push_back(linha);
  }
  return lp;
}

// A GLPK problem, freed on every exit.
class Glpk {
 public:
  Glpk() : p_(glp_create_prob()) {}
  ~Glpk() { glp_delete_prob(p_); }
  Glpk(const Glpk&) = delete;
  Glpk& operator=(const Glpk&) = delete;
  glp_prob* operator*() const { return p_; }

  // Adds a row with the given coefficients (columns 1..).
  void Linha(const std::vector<double>& coef, int tipo, double lb, double ub) {
    const int r = glp_add_rows(p_, 1);
    glp_set_row_bnds(p_, r, tipo, lb, ub);
    std::vector<int> ind{0};
    std::vector<double> val{0.0};
    for (std::size_t j = 0; j < coef.size(); ++j) {
      if (coef[j] == 0.0) continue;
      ind.push_back(static_cast<int>(j) + 1);
      val.push_back(coef[j]);
    }
    glp_set_mat_row(p_, r, static_cast<int>(ind.size()) - 1, ind.data(), val.data());
  }
  // Solves; false unless an optimum was found.
  bool Resolve() {
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    return glp_simplex(p_, &parm) == 0 && glp_get_status(p_) == GLP_OPT;
  }

 private:
  glp_prob* p_;
};

double Otimo(const LP& lp) {
  Glpk g;
  glp_set_obj_dir(*g, GLP_MAX);
  glp_add_cols(*g, lp.Colunas());
  for (int j = 1; j <= lp.Colunas(); ++j) {
    const bool livre = lp.livre && j == lp.Colunas();
    glp_set_col_bnds(*g, j, livre ? GLP_FR : GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(*g, j, lp.c[j - 1]);
  }
  for (const auto& linha : lp.dmu) g.Linha(linha, GLP_UP, 0.0, 0.0);
  for (const auto& linha : lp.restr) g.Linha(linha, GLP_UP, 0.0, 0.0);
  g.Linha(lp.norm, GLP_FX, 1.0, 1.0);
  EXPECT_TRUE(g.Resolve());
  return glp_get_obj_val(*g);
}

double Produto(const std::vector<double>& a, const std::vector<double>& w) {
  double s = 0.0;
  for (std::size_t j = 0; j < a.size(); ++j) s += a[j] * w[j];
  return s;
}

// How far a.w may be off when w comes from the report.
double Tolerancia(const std::vector<double>& a, const std::vector<double>& w) {
  double t = 1e-9;
  for (std::size_t j = 0; j < a.size(); ++j) t += 2 * std::abs(a[j]) * ErroImpresso(w[j]);
  return t;
}

// w: the weights (and the free variable) of the report.
void ConfirmaPrimal(const LP& lp, const std::vector<double>& w, double z) {
  for (std::size_t j = 0; j < w.size(); ++j) {
    const bool livre = lp.livre && j + 1 == w.size();
    if (!livre) {
      EXPECT_GE(w[j], -kTol) << "weight " << j + 1;
    }
  }
  for (const auto& linha : lp.dmu) EXPECT_LE(Produto(linha, w), Tolerancia(linha, w));
  for (const auto& linha : lp.restr) EXPECT_LE(Produto(linha, w), Tolerancia(linha, w));
  EXPECT_NEAR(Produto(lp.norm, w), 1.0, Tolerancia(lp.norm, w));
  EXPECT_NEAR(Produto(lp.c, w), z, Tolerancia(lp.c, w));
}

// The dual: min t subject to, for every column c,
//   sum_i lambda_i A_ic + sum_r mu_r R_rc + t a_c - c_c = d_c
// (d_c the slack of weight c, 0 for the free variable), mu >= 0, t free.
// With lambda and d from the report, GLPK looks for mu and t with t = z and
// the smallest total error; it must be within the report's rounding.
void ConfirmaDual(const LP& lp, const std::vector<double>& lambda, const std::vector<double>& d,
                  double z) {
  for (const double l : lambda) EXPECT_GE(l, -kTol);
  for (const double s : d) EXPECT_GE(s, -kTol);
  const int R = static_cast<int>(lp.restr.size());
  const int n = lp.Colunas();
  // Columns: t, mu_1..mu_R, then a pair of error terms per column.
  Glpk g;
  glp_set_obj_dir(*g, GLP_MIN);
  glp_add_cols(*g, 1 + R + 2 * n);
  glp_set_col_bnds(*g, 1, GLP_FX, z, z);
  for (int j = 2; j <= 1 + R + 2 * n; ++j) {
    glp_set_col_bnds(*g, j, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(*g, j, j > 1 + R ? 1.0 : 0.0);
  }
  double tolerancia = 0.0;
  for (int c = 0; c < n; ++c) {
    double fixo = -lp.c[c];
    tolerancia += kTol;  // the slack's 6 decimals
    for (std::size_t i = 0; i < lp.dmu.size(); ++i) {
      fixo += lambda[i] * lp.dmu[i][c];
      tolerancia += 2 * std::abs(lp.dmu[i][c]) * ErroImpresso(lambda[i]);
    }
    std::vector<double> coef(1 + R + 2 * n, 0.0);
    coef[0] = lp.norm[c];
    for (int r = 0; r < R; ++r) coef[1 + r] = lp.restr[r][c];
    coef[1 + R + 2 * c] = 1.0;
    coef[2 + R + 2 * c] = -1.0;
    const double alvo = d[c] - fixo;
    g.Linha(coef, GLP_FX, alvo, alvo);
  }
  ASSERT_TRUE(g.Resolve());
  EXPECT_LE(glp_get_obj_val(*g), tolerancia);
}

// ---- the report
double Numero(std::string texto, const rtl::FormatSettings& fs) {
  std::string limpo;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto.compare(i, fs.ThousandSeparator.size(), fs.ThousandSeparator) == 0) {
      i += fs.ThousandSeparator.size() - 1;
    } else if (texto.compare(i, fs.DecimalSeparator.size(), fs.DecimalSeparator) == 0) {
      limpo += '.';
      i += fs.DecimalSeparator.size() - 1;
    } else {
      limpo += texto[i];
    }
  }
  std::size_t usados = 0;
  const double v = std::stod(limpo, &usados);
  EXPECT_EQ(usados, limpo.size()) << texto;
  return v;
}

std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> campos;
  std::string::size_type inicio = 0;
  for (auto tab = linha.find('\t'); tab != std::string::npos; tab = linha.find('\t', inicio)) {
    campos.push_back(linha.substr(inicio, tab - inicio));
    inicio = tab + 1;
  }
  campos.push_back(linha.substr(inicio));
  return campos;
}

struct Relatorio {
  std::vector<std::string> dmus;
  std::vector<std::vector<double>> eficiencias;  // padrão, invertida, composta, composta*
  std::vector<std::vector<double>> pesos;        // V weights, then the free variable for BCC
  std::vector<std::vector<std::vector<double>>> alvos;  // [dmu][variável]: atual, radial, folga, alvo
  std::vector<std::string> benchmarks;
  std::vector<std::vector<double>> lambdas;      // [dmu][benchmark]
};

Relatorio Le(const CasoFixture& caso) {
  const std::string bytes = LeBytes(Fixture(caso.fixture));
  std::vector<std::string> linhas;
  for (std::string::size_type i = 0, fim; (fim = bytes.find("\r\n", i)) != std::string::npos; i = fim + 2) {
    linhas.push_back(rtl::Cp1252ToUtf8(bytes.substr(i, fim - i)));
  }
  const auto apos = [&](const std::string& titulo) {
    const auto it = std::find(linhas.begin(), linhas.end(), titulo);
    EXPECT_NE(it, linhas.end()) << titulo;
    return static_cast<std::size_t>(it - linhas.begin()) + 1;
  };
  const auto numeros = [&](const std::vector<std::string>& campos, std::size_t de, std::size_t ate) {
    std::vector<double> v;
    for (std::size_t i = de; i < ate && i < campos.size(); ++i) v.push_back(Numero(campos[i], caso.formato));
    return v;
  };
  const int V = caso.I + caso.O;
  Relatorio r;
  std::size_t l = apos("DMU\tPadrão\tInvertida\tComposta\tComposta*");
  for (int i = 0; i < caso.N; ++i) {
    const auto campos = Campos(linhas[l++]);
    r.dmus.push_back(campos[0]);
    r.eficiencias.push_back(numeros(campos, 1, 5));
  }
  l = apos(std::string(30, '-')) + 1;
  for (int i = 0; i < caso.N; ++i) r.pesos.push_back(numeros(Campos(linhas[l++]), 1, V + (caso.bcc ? 2 : 1)));
  l = apos("Alvos ") + 2;
  for (int i = 0; i < caso.N; ++i) {
    l += 3;  // the name with the efficiency, an empty line, the heading
    std::vector<std::vector<double>> variaveis;
    for (int k = 0; k < V; ++k) variaveis.push_back(numeros(Campos(linhas[l++]), 1, 5));
    r.alvos.push_back(variaveis);
    ++l;
  }
  l = apos(std::string(18, '-')) + 1;
  const auto cabecalho = Campos(linhas[l++]);
  r.benchmarks.assign(cabecalho.begin() + 1, cabecalho.end() - 1);
  for (int i = 0; i < caso.N; ++i) {
    r.lambdas.push_back(numeros(Campos(linhas[l++]), 1, 1 + r.benchmarks.size()));
  }
  return r;
}

class FixturesGlpk : public ::testing::TestWithParam<const CasoFixture*> {};

TEST_P(FixturesGlpk, NumerosConferem) {
  const CasoFixture& caso = *GetParam();
  const Relatorio r = Le(caso);
  const int V = caso.I + caso.O;
  ASSERT_EQ(static_cast<int>(r.dmus.size()), caso.N);

  double maiorComposta = -1.0;
  std::vector<double> otimos;
  for (int k = 0; k < caso.N; ++k) {
    SCOPED_TRACE(r.dmus[k]);
    const double z = Otimo(MontaLP(caso, k, false));
    const double d = Otimo(MontaLP(caso, k, true));
    otimos.push_back(z);
    const double S = caso.output ? -1.0 / z : z;
    const double I = caso.output ? d : -1.0 / d;
    const double C = (S - I + 1) / 2;
    maiorComposta = std::max(maiorComposta, C);
    const auto& ef = r.eficiencias[k];
    EXPECT_NEAR(ef[0], S, kTol);
    EXPECT_NEAR(ef[1], I, kTol);
    EXPECT_NEAR(ef[2], C, kTol);

    const LP lp = MontaLP(caso, k, false);
    ConfirmaPrimal(lp, r.pesos[k], z);
    const LP crus = MontaLP(caso, k, false, Unidades::DosDados);
    EXPECT_NEAR(Otimo(crus), z, kTol);

    std::vector<double> lambda(caso.N, 0.0);
    for (std::size_t b = 0; b < r.benchmarks.size(); ++b) {
      const auto it = std::find(r.dmus.begin(), r.dmus.end(), r.benchmarks[b]);
      ASSERT_NE(it, r.dmus.end());
      lambda[it - r.dmus.begin()] = r.lambdas[k][b];
    }
    std::vector<double> folgas;
    for (int j = 0; j < V; ++j) folgas.push_back(r.alvos[k][j][2]);
    if (caso.bcc) folgas.push_back(0.0);
    ConfirmaDual(crus, lambda, folgas, z);

    for (int j = 0; j < V; ++j) {
      SCOPED_TRACE(j + 1);
      const auto& a = r.alvos[k][j];
      const double x = caso.dados[k][j];
      const bool entrada = j < caso.I;
      const double radial = entrada ? (caso.output ? x : z * x) : (caso.output ? -z * x : x);
      EXPECT_EQ(a[0], x);
      EXPECT_NEAR(a[1], radial, kTol * std::max(1.0, x));
      EXPECT_NEAR(a[3], entrada ? radial - a[2] : radial + a[2], kTol * std::max(1.0, x));
    }
  }
  for (int k = 0; k < caso.N; ++k) {
    SCOPED_TRACE(r.dmus[k]);
    EXPECT_NEAR(r.eficiencias[k][3], r.eficiencias[k][2] / maiorComposta, kTol);
    const bool benchmark = std::abs(r.eficiencias[k][0] - 1.0) < 5e-7;
    EXPECT_EQ(std::count(r.benchmarks.begin(), r.benchmarks.end(), r.dmus[k]), benchmark ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Relatorios, FixturesGlpk,
                         ::testing::Values(&kCCRInputRestricoes, &kCCRInputFolgas, &kBCCOutput));

}  // namespace
}  // namespace korv::teste
