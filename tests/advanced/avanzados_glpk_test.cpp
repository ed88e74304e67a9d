// Runs with assurance-region rows and with virtual-weight limits, entered
// through the options, coefficient and limits windows and computed by the data
// window's "&Calcular", against an independent statement of the same DEA LPs
// solved by GLPK, on random problems.
#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "advanced/virtuais.h"
#include "app/unit_dados.h"
#include "platform/forms/combo_box.h"
#include "tests/advanced/avanzados_teste.h"

namespace korv::teste {
namespace {

// Tenths typed with the decimal comma: 35 -> "3,5", 40 -> "4".
std::string Decimos(int decimos) {
  std::string texto = std::to_string(decimos / 10);
  if (decimos % 10 != 0) texto += "," + std::to_string(decimos % 10);
  return texto;
}

struct Restricao {  // sum of coef[c] * weight c >= 0, c = 0..I+O-1
  std::vector<int> decimos;
};

struct Limite {  // whole percentages, 0 = none
  int inferior = 0;
  int superior = 0;
};

struct Caso {
  int N = 0, I = 0, O = 0;
  bool bcc = false;
  bool output = false;
  bool normalizar = false;
  std::vector<std::vector<int>> dados;  // tenths, [k][c]
  std::vector<Restricao> restricoes;    // assurance region, when not empty
  std::vector<Limite> limites;          // virtual-weight limits, when not empty
};

// max c.x over the weights (v, u, and for BCC a free w) subject to the rows.
struct LP {
  std::vector<double> c;
  std::vector<std::vector<double>> linhas;
  std::vector<int> tipo;  // GLP_UP (<= 0), GLP_LO (>= 0) or GLP_FX (= 1)
  bool livre = false;
};

std::optional<double> ResolveGLPK(const LP& lp) {
  glp_prob* prob = glp_create_prob();
  glp_set_obj_dir(prob, GLP_MAX);
  const int n = static_cast<int>(lp.c.size());
  glp_add_cols(prob, n);
  for (int j = 1; j <= n; ++j) {
    const bool livre = lp.livre && j == n;
    glp_set_col_bnds(prob, j, livre ? GLP_FR : GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(prob, j, lp.c[j - 1]);
  }
  const int m = static_cast<int>(lp.linhas.size());
  glp_add_rows(prob, m);
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0.0};
  for (int i = 1; i <= m; ++i) {
    const double b = lp.tipo[i - 1] == GLP_FX ? 1.0 : 0.0;
    glp_set_row_bnds(prob, i, lp.tipo[i - 1], b, b);
    for (int j = 1; j <= n; ++j) {
      if (lp.linhas[i - 1][j - 1] == 0.0) continue;
      ia.push_back(i);
      ja.push_back(j);
      ar.push_back(lp.linhas[i - 1][j - 1]);
    }
  }
  glp_load_matrix(prob, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  std::optional<double> z;
  if (glp_simplex(prob, &parm) == 0 && glp_get_status(prob) == GLP_OPT) z = glp_get_obj_val(prob);
  glp_delete_prob(prob);
  return z;
}

// The DEA LP of DMU k in multiplier form, written from its algebra: the data
// scaled per column when the restrictions come with scaling, the typed
// restrictions, and on the standard frontier the virtual-weight shares.
LP MontaLP(const Caso& caso, int k, bool invertida) {
  const int V = caso.I + caso.O;
  std::vector<double> escala(V, 1.0);
  if (caso.normalizar && !caso.restricoes.empty()) {
    for (int c = 0; c < V; ++c) {
      double s = invertida ? 0.0 : 1e-5;
      for (const auto& linha : caso.dados) s = std::max(s, linha[c] / 10.0);
      escala[c] = s;
    }
  }
  auto z = [&](int j, int c) { return caso.dados[j][c] / 10.0 / escala[c]; };

  LP lp;
  lp.livre = caso.bcc;
  const int n = V + (caso.bcc ? 1 : 0);
  const double sinal = invertida ? -1.0 : 1.0;
  lp.c.assign(n, 0.0);
  // Input orientation: max u.y_k (+ w), v.x_k = 1. Output: max -(v.x_k (+ w)), u.y_k = 1.
  for (int c = 0; c < V; ++c) {
    const bool entrada = c < caso.I;
    if (caso.output == entrada) lp.c[c] = sinal * (caso.output ? -z(k, c) : z(k, c));
  }
  if (caso.bcc) lp.c[V] = sinal * (caso.output ? -1.0 : 1.0);
  // DMU rows: u.y_j - v.x_j + w <= 0 (input) or - w (output); signs changed on
  // the inverted frontier.
  for (int j = 0; j < caso.N; ++j) {
    std::vector<double> linha(n, 0.0);
    for (int c = 0; c < V; ++c) linha[c] = sinal * (c < caso.I ? -z(j, c) : z(j, c));
    if (caso.bcc) linha[V] = sinal * (caso.output ? -1.0 : 1.0);
    lp.linhas.push_back(linha);
    lp.tipo.push_back(GLP_UP);
  }
  for (const Restricao& r : caso.restricoes) {
    std::vector<double> linha(n, 0.0);
    for (int c = 0; c < V; ++c) linha[c] = r.decimos[c] / 10.0;
    lp.linhas.push_back(linha);
    lp.tipo.push_back(GLP_LO);
  }
  if (!invertida) {
    for (int j = 0; j < static_cast<int>(caso.limites.size()); ++j) {
      const Limite& lim = caso.limites[j];
      if (lim.inferior != 0 && lim.superior != 0 && lim.inferior >= lim.superior) continue;
      const bool entrada = j < caso.I;
      const int de = entrada ? 0 : caso.I;
      const int ate = entrada ? caso.I : V;
      // Share of variable j: z_j w_j - L * sum of z_c w_c over its kind >= 0, and
      // U * sum - z_j w_j >= 0.
      for (int lado = 0; lado < 2; ++lado) {
        const int pct = lado == 0 ? lim.inferior : lim.superior;
        if (pct == 0) continue;
        const double f = pct / 100.0;
        std::vector<double> linha(n, 0.0);
        for (int c = de; c < ate; ++c) linha[c] = (lado == 0 ? -f : f) * z(k, c);
        linha[j] += (lado == 0 ? 1.0 : -1.0) * z(k, j);
        lp.linhas.push_back(linha);
        lp.tipo.push_back(GLP_LO);
      }
    }
  }
  std::vector<double> normal(n, 0.0);
  for (int c = 0; c < V; ++c) {
    if ((c < caso.I) != caso.output) normal[c] = z(k, c);
  }
  lp.linhas.push_back(normal);
  lp.tipo.push_back(GLP_FX);
  return lp;
}

Caso CasoAleatorio(std::uint32_t semente, bool virtuais) {
  std::mt19937 gerador(semente);
  auto sorteia = [&](int de, int ate) {
    return std::uniform_int_distribution<int>(de, ate)(gerador);
  };
  Caso caso;
  caso.N = sorteia(4, 9);
  caso.I = sorteia(1, 3);
  caso.O = sorteia(1, 3);
  caso.bcc = sorteia(0, 1) == 1;
  caso.output = sorteia(0, 1) == 1;
  caso.normalizar = sorteia(0, 1) == 1;
  const int V = caso.I + caso.O;
  caso.dados.assign(caso.N, std::vector<int>(V));
  for (auto& linha : caso.dados) {
    for (int& d : linha) d = sorteia(0, 1) ? 10 * sorteia(1, 20) : sorteia(10, 200);
  }
  if (virtuais) {
    caso.limites.resize(V);
    // Now and then a pair the limits window refuses (lower not below upper).
    for (Limite& lim : caso.limites) {
      lim.inferior = std::vector<int>{0, 0, 10, 25}[sorteia(0, 3)];
      lim.superior = std::vector<int>{0, 0, 0, 70, 90}[sorteia(0, 4)];
      if (sorteia(0, 7) == 0) lim = Limite{60, 40};
    }
  } else {
    // Ratio bounds between two weights (w_p >= r w_q), now and then a row of
    // three terms.
    const int R = sorteia(1, 3);
    for (int r = 0; r < R; ++r) {
      Restricao restr{std::vector<int>(V, 0)};
      const int p = sorteia(0, V - 1);
      int q = sorteia(0, V - 2);
      if (q >= p) ++q;
      restr.decimos[p] = 10;
      restr.decimos[q] = -sorteia(1, 30);
      if (V > 2 && sorteia(0, 3) == 0) {
        const int t = sorteia(0, V - 1);
        if (t != p && t != q) restr.decimos[t] = sorteia(-20, 20);
      }
      caso.restricoes.push_back(restr);
    }
  }
  return caso;
}

class RestricoesContraGLPK : public JanelasAvancadas,
                             public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  void EntraProblema(const Caso& caso) {
    Valores valores;
    for (const auto& linha : caso.dados) {
      valores.emplace_back();
      for (int d : linha) valores.back().push_back(Decimos(d));
    }
    NovoProblema(caso.N, caso.I, caso.O, valores);
    TDados& dados = *P().Dados;
    if (caso.bcc) {
      ASSERT_TRUE(dados.CBoxModelo->UserSelect(1));
    }
    if (caso.output) {
      ASSERT_TRUE(dados.CBoxOrient->UserSelect(1));
    }
    EscolheRestricaoAosPesos();
    if (caso.normalizar) {
      ASSERT_TRUE(P().FormAvanz->RGrNorm->UserSelect(1));
    }
  }

  void EntraRestricoes(const Caso& caso) {
    OkComContagem(std::to_string(caso.restricoes.size()));
    forms::StringGrid& grade = *P().FormRPesos->StGRPesos;
    for (size_t r = 0; r < caso.restricoes.size(); ++r) {
      const auto& decimos = caso.restricoes[r].decimos;
      for (size_t c = 0; c < decimos.size(); ++c) {
        if (decimos[c] == 0) continue;
        const std::string texto = (decimos[c] < 0 ? "-" : "") + Decimos(std::abs(decimos[c]));
        ASSERT_TRUE(grade.UserEditCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1, texto));
      }
    }
    ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());
  }

  void EntraLimites(const Caso& caso) {
    ASSERT_TRUE(P().FormAvanz->RGTipoRest->UserSelect(1));
    ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
    forms::StringGrid& grade = *P().FormVirtual->StrGVirtual;
    for (size_t j = 0; j < caso.limites.size(); ++j) {
      const int linha = static_cast<int>(j) + 1;
      if (caso.limites[j].inferior != 0) {
        ASSERT_TRUE(grade.UserEditCell(0, linha, std::to_string(caso.limites[j].inferior)));
      }
      if (caso.limites[j].superior != 0) {
        ASSERT_TRUE(grade.UserEditCell(4, linha, std::to_string(caso.limites[j].superior)));
      }
    }
    ASSERT_TRUE(P().FormVirtual->BitBtnOk->UserClick());
  }

  void ComparaComGLPK(const Caso& caso) {
    ASSERT_TRUE(P().Dados->BitBtnOK2->UserClick());
    for (int k = 1; k <= caso.N; ++k) {
      SCOPED_TRACE("DMU " + std::to_string(k));
      const std::optional<double> padrao = ResolveGLPK(MontaLP(caso, k - 1, false));
      const double motor = P().MatResult[k][0];
      if (padrao) {
        EXPECT_NEAR(motor, *padrao, 1e-6 * std::max(1.0, std::abs(*padrao)));
      } else {
        EXPECT_EQ(motor, 100.0);  // no optimum
      }
      const std::optional<double> invertida = ResolveGLPK(MontaLP(caso, k - 1, true));
      if (invertida) {
        EXPECT_NEAR(P().ObjInvertida[k], *invertida, 1e-6 * std::max(1.0, std::abs(*invertida)));
      }
    }
  }
};

TEST_P(RestricoesContraGLPK, AssuranceRegionRows) {
  const Caso caso = CasoAleatorio(GetParam(), false);
  EntraProblema(caso);
  EntraRestricoes(caso);
  ASSERT_EQ(P().NumRestricoes, static_cast<int>(caso.restricoes.size()));
  ASSERT_EQ(P().NumRestrVirtuais, 0);
  ComparaComGLPK(caso);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_P(RestricoesContraGLPK, VirtualWeightLimits) {
  const Caso caso = CasoAleatorio(GetParam(), true);
  EntraProblema(caso);
  EntraLimites(caso);
  std::vector<std::string> recusas;
  int contados = 0;
  for (size_t j = 0; j < caso.limites.size(); ++j) {
    const Limite& lim = caso.limites[j];
    if (lim.inferior != 0 && lim.superior != 0 && lim.inferior >= lim.superior) {
      recusas.push_back(MsgRestricaoInconsistente(static_cast<int>(j) + 1));
    } else {
      contados += (lim.inferior != 0) + (lim.superior != 0);
    }
  }
  ASSERT_EQ(P().NumRestricoes, 0);
  ASSERT_EQ(P().NumRestrVirtuais, contados);
  ComparaComGLPK(caso);
  EXPECT_EQ(Mensagens(), recusas);
  // The run with virtual-weight rows closed the data window.
  if (contados > 0) {
    EXPECT_FALSE(P().Dados->Visible());
  }
}

INSTANTIATE_TEST_SUITE_P(Sementes, RestricoesContraGLPK, ::testing::Range<std::uint32_t>(1, 13));

}  // namespace
}  // namespace korv::teste
