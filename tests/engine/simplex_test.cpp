// The solver's rules on small LPs whose outcome can be worked out by hand, and
// on random LPs of every row kind against GLPK.
#include "engine/simplex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/engine/lp_teste.h"
#include "tests/engine/referencia_glpk.h"

namespace korv::engine {
namespace {

using teste::LPTeste;

TEST(Simplex, SemFase1NaoTocaALinhaAuxiliar) {
  // max x1 + x2, x1 + 2 x2 <= 4, 3 x1 + x2 <= 6: x = (8/5, 6/5).
  LPTeste lp(2);
  lp.Max({1, 1}).MenorIgual({1, 2}, 4).MenorIgual({3, 1}, 6);
  lp.Monta(std::nan(""));
  lp.Resolve();
  EXPECT_EQ(lp.status, StatusOtimo);
  EXPECT_NEAR(lp.z(), 14.0 / 5, 1e-12);
  EXPECT_NEAR(lp.Valor(1), 8.0 / 5, 1e-12);
  EXPECT_NEAR(lp.Valor(2), 6.0 / 5, 1e-12);
  for (int c = 0; c <= 2; ++c) EXPECT_TRUE(std::isnan(lp.at(3, c))) << c;
}

TEST(Simplex, ParaDeImediatoSemMudarNada) {
  LPTeste lp(2);
  lp.Max({-1, 0}).MenorIgual({1, 1}, 3).MenorIgual({1, -1}, 1);
  lp.Monta();
  const std::vector<double> antes = lp.T;
  lp.Resolve();
  EXPECT_EQ(lp.status, StatusOtimo);
  EXPECT_EQ(lp.T, antes);
  EXPECT_EQ(lp.col, (std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_EQ(lp.lin, (std::vector<std::uint8_t>{0, 3, 4}));
}

TEST(Simplex, MaxLinhaEscolheAPrimeiraDasMaiores) {
  // Row 0 of a one-row tableau; lists count from entry 1.
  struct Caso {
    std::vector<double> linha;
    std::vector<int> lista;
    RegraColuna regra;
    int kp;
    double bmax;
  };
  const std::vector<Caso> casos = {
      {{0, 2, 3, 3}, {0, 1, 2, 3}, RegraColuna::Simples, 2, 3},
      {{0, 2, 3, 3}, {0, 3, 2, 1}, RegraColuna::Simples, 3, 3},  // list order, not column order
      {{0, -5, -4, -9}, {0, 1, 2, 3}, RegraColuna::Simples, 2, -4},
      {{0, -3, 3}, {0, 1, 2}, RegraColuna::Absoluta, 1, -3},  // keeps its sign
      {{0, 1, -2, 2}, {0, 1, 2, 3}, RegraColuna::Absoluta, 2, -2},
      {{0, 7, 1}, {0, 2}, RegraColuna::Simples, 2, 1},  // only listed columns count
      {{0, 7}, {0}, RegraColuna::Simples, 0, 0},        // empty list
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.linha) + " " + testing::PrintToString(c.lista));
    int kp = -1;
    double bmax = -1;
    MaxLinha(c.linha.data(), static_cast<int>(c.linha.size()), 0, c.lista.data(),
             static_cast<int>(c.lista.size()) - 1, c.regra, kp, bmax);
    EXPECT_EQ(kp, c.kp);
    EXPECT_EQ(bmax, c.bmax);
  }
}

TEST(Simplex, RazaoMinDesempataColunaAColuna) {
  // Two constraint rows (1 and 2) of three columns; the ratio test in column 1.
  struct Caso {
    const char* nome;
    std::vector<double> l1, l2;
    int ip;
  };
  const std::vector<Caso> casos = {
      {"menor razao", {3, -1, 0}, {2, -1, 0}, 2},
      {"empate, segunda menor na coluna 2", {1, -1, 2}, {2, -2, 1}, 2},
      {"empate, primeira menor na coluna 2", {1, -1, -2}, {2, -2, 1}, 1},
      {"empate decidido so na coluna 3", {0, -1, 1, 5}, {0, -2, 2, 4}, 2},
      {"linhas iguais: fica a primeira", {0, -1, 1}, {0, -2, 2}, 1},
      {"-1e-6 nunca e pivo", {0, -1e-6, 0}, {5, -1, 0}, 2},
      {"entre -1e-6 e 0 nunca e pivo", {0, -5e-7, 0}, {5, -1, 0}, 2},
      {"pouco abaixo de -1e-6 e pivo", {0, -1.0000001e-6, 0}, {5, -1, 0}, 1},
      {"entradas positivas: nenhuma linha", {1, 1, 0}, {0, 0, 0}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const int W = static_cast<int>(c.l1.size());
    std::vector<double> T(W, 0.0);
    T.insert(T.end(), c.l1.begin(), c.l1.end());
    T.insert(T.end(), c.l2.begin(), c.l2.end());
    const int linhas[] = {0, 1, 2};
    int ip = -1;
    double q = -1;
    RazaoMin(T.data(), W, W - 1, linhas, 2, 1, ip, q);
    EXPECT_EQ(ip, c.ip);
  }
}

TEST(Simplex, PivoDuasVezesVoltaAoInicio) {
  std::vector<double> T = {0, 1, 2, 4, -1, -3, 6, -2, 0.5};
  const std::vector<double> antes = T;
  Pivo(T.data(), 3, 2, 2, 1, 2);
  // Row 1 reads x_basic = 4 - x1 - 3 x2: after the pivot, x2 = 4/3 - x1/3 - s/3.
  EXPECT_DOUBLE_EQ(T[3 + 0], 4.0 / 3);
  EXPECT_DOUBLE_EQ(T[3 + 1], -1.0 / 3);
  EXPECT_DOUBLE_EQ(T[3 + 2], -1.0 / 3);
  EXPECT_DOUBLE_EQ(T[0], 8.0 / 3);  // the objective gained 2 * 4/3
  Pivo(T.data(), 3, 2, 2, 1, 2);
  for (size_t i = 0; i < T.size(); ++i) EXPECT_NEAR(T[i], antes[i], 1e-12) << i;
}

TEST(Simplex, FimDaFase1NaFronteiraDaTolerancia) {
  // max x1, x1 <= 2, and an equality row of zeros whose right-hand side is b:
  // feasible while b is within 1e-6.
  const struct {
    double b;
    int status;
  } casos[] = {{0.0, StatusOtimo},
               {5e-7, StatusOtimo},
               {1e-6, StatusOtimo},
               {1.5e-6, StatusInviavel},
               {1.0, StatusInviavel}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.b);
    LPTeste lp(1);
    lp.Max({1}).MenorIgual({1}, 2).Igual({0}, c.b);
    lp.Monta();
    lp.Resolve();
    EXPECT_EQ(lp.status, c.status);
    if (c.status == StatusOtimo) {
      EXPECT_DOUBLE_EQ(lp.z(), 2.0);
      EXPECT_EQ(lp.lin[2], 1 + 2);  // the artificial variable stays basic
    }
  }
}

TEST(Simplex, ArtificialComMaiorEntradaNegativaFicaNaBase) {
  // The equality row's entries are too small to enter phase 1; at its end the
  // entry of largest magnitude is the first, negative one (the second has the
  // same magnitude and is positive), so no pivot drives the artificial out.
  LPTeste lp(2);
  lp.Max({1, 1}).MenorIgual({1, 1}, 4).Igual({5e-7, -5e-7}, 0);
  lp.Monta();
  lp.Resolve();
  EXPECT_EQ(lp.status, StatusOtimo);
  EXPECT_DOUBLE_EQ(lp.z(), 4.0);
  EXPECT_EQ(lp.lin[2], 2 + 2);
}

TEST(Simplex, ColunaTomadaPelaArtificialNaoVoltaAEntrar) {
  // max 3 x1 + x2, x1 + x2 <= 10, x1 = 2. After phase 1 the artificial sits in
  // column 1 with the largest objective entry; were that column eligible, phase
  // 2 would take it and leave x1 = 2.
  LPTeste lp(2);
  lp.Max({3, 1}).MenorIgual({1, 1}, 10).Igual({1, 0}, 2);
  lp.Monta();
  lp.Resolve();
  ASSERT_EQ(lp.status, StatusOtimo);
  EXPECT_EQ(lp.col[1], 2 + 2);
  EXPECT_GT(lp.at(0, 1), 0.0);
  EXPECT_DOUBLE_EQ(lp.z(), 14.0);
  EXPECT_DOUBLE_EQ(lp.Valor(1), 2.0);
  EXPECT_DOUBLE_EQ(lp.Valor(2), 8.0);
}

TEST(Simplex, ListaElegivelVaziaDaOUnicoPonto) {
  // Two equality rows take both columns in phase 1: x1 + x2 = 2, x1 - x2 = 0.
  LPTeste lp(2);
  lp.Max({1, 3}).Igual({1, 1}, 2).Igual({1, -1}, 0);
  lp.Monta();
  lp.Resolve();
  EXPECT_EQ(lp.status, StatusOtimo);
  EXPECT_DOUBLE_EQ(lp.z(), 4.0);
  EXPECT_DOUBLE_EQ(lp.Valor(1), 1.0);
  EXPECT_DOUBLE_EQ(lp.Valor(2), 1.0);
}

TEST(Simplex, SegundoLPDaAvaliacaoCruzadaComUmInputEUmOutput) {
  // Two DMUs with input 1 and outputs 1 and 2; DMU o keeps its efficiency E_o
  // (0.5 and 1) and minimises the other's virtual output. Both equality rows
  // take the two columns in phase 1, and the single feasible point v = 1,
  // u = 0.5 comes back as the optimum.
  const struct { double outroY, efic, proprioY; } casos[] = {{2.0, 0.5, 1.0}, {1.0, 1.0, 2.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.efic);
    std::vector<double> T = {0, 0,      -c.outroY,    // minus the other's virtual output
                             0, 1,      -1,           // DMU 1: u - v <= 0
                             0, 1,      -2,           // DMU 2: 2u - v <= 0
                             0, c.efic, -c.proprioY,  // u.y_o - E_o v.x_o = 0
                             1, -1,     0,            // v.x of the other DMU = 1
                             0, 0,      0};
    std::vector<std::uint8_t> col(3), lin(5);
    int status = -1;
    Simplex(T.data(), 3, 4, 2, 2, 0, 2, status, col.data(), lin.data());
    ASSERT_EQ(status, StatusOtimo);
    double v = 0, u = 0;
    for (int i = 1; i <= 4; ++i) {
      if (lin[i] == 1) v = T[i * 3];
      if (lin[i] == 2) u = T[i * 3];
    }
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_DOUBLE_EQ(u, 0.5);
  }
}

TEST(Simplex, InviavelEIlimitado) {
  struct Caso {
    const char* nome;
    LPTeste lp;
    int status;
  };
  std::vector<Caso> casos;
  casos.push_back({"igualdades contraditorias", LPTeste(2), StatusInviavel});
  casos.back().lp.Max({1, 1}).Igual({1, 1}, 1).Igual({1, 1}, 2);
  casos.push_back({">= contra <=", LPTeste(1), StatusInviavel});
  casos.back().lp.Max({1}).MenorIgual({1}, 1).MaiorIgual({1}, 2);
  casos.push_back({"igualdade sem coluna que a satisfaca", LPTeste(2), StatusInviavel});
  casos.back().lp.Max({1, 1}).Igual({-1, -1}, 1);
  casos.push_back({"ilimitado", LPTeste(2), StatusIlimitado});
  casos.back().lp.Max({1, 1}).MenorIgual({1, -1}, 1);
  casos.push_back({"ilimitado depois da fase 1", LPTeste(2), StatusIlimitado});
  casos.back().lp.Max({0, 1}).Igual({1, -1}, 1);
  for (Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.lp.Monta();
    c.lp.Resolve();
    EXPECT_EQ(c.lp.status, c.status);
  }
}

TEST(Simplex, RuidoNoObjetivoNaoEhMelhora) {
  // Phase 2 takes an objective entry as an improvement only above 1e-9, and a
  // chosen column without pivot row as an unbounded ray only above 1e-6: below
  // those, the entries are rounding noise of zeros.
  const struct {
    double c;
    bool limitado;  // x1 <= 1, or no row at all
    int status;
    double z;
  } casos[] = {
      {5e-10, true, StatusOtimo, 0.0},
      {2e-9, true, StatusOtimo, 2e-9},
      {5e-7, false, StatusOtimo, 0.0},
      {2e-6, false, StatusIlimitado, 0.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.c);
    LPTeste lp(1);
    lp.Max({c.c});
    if (c.limitado) {
      lp.MenorIgual({1}, 1);
    } else {
      lp.MenorIgual({-1}, 1);
    }
    lp.Monta();
    lp.Resolve();
    EXPECT_EQ(lp.status, c.status);
    EXPECT_EQ(lp.z(), c.z);
  }
}

TEST(Simplex, MaiorIgualComFolgaQueNaoSai) {
  // min x1 + x2 with x1 + x2 >= 2 and x1 >= 0.5, x1 <= 3.
  LPTeste lp(2);
  lp.Max({-1, -1}).MenorIgual({1, 0}, 3).MaiorIgual({1, 1}, 2).MaiorIgual({1, 0}, 0.5);
  lp.Monta();
  lp.Resolve();
  EXPECT_EQ(lp.status, StatusOtimo);
  EXPECT_NEAR(lp.z(), -2.0, 1e-12);
}

TEST(Simplex, LimiteDePivosParaUmLPQueCicla) {
  // Its only feasible point is 0 (the last row), yet the largest-entry column
  // choice and the ratio test's tie-break revisit the same six bases forever.
  LPTeste lp(4);
  lp.Max({0, 33, -16, 2})
      .MenorIgual({-3, -44, 5, -2}, 0)
      .MenorIgual({2, 1.6, 10, -0.06}, 0)
      .MenorIgual({0.09, 0.2, 0.3, 0.0057}, 0);
  lp.Monta();
  lp.Resolve();
  EXPECT_EQ(lp.status, StatusLimitePivos);
  // GLPK finds the optimum 0 of the same LP.
  teste::LPDenso ref;
  ref.colunas = 4;
  ref.c = {0, 33, -16, 2};
  ref.A = {{-3, -44, 5, -2}, {2, 1.6, 10, -0.06}, {0.09, 0.2, 0.3, 0.0057}};
  ref.tipo.assign(3, teste::LPDenso::Tipo::MenorIgual);
  ref.b = {0, 0, 0};
  const auto r = teste::ResolveGLPK(ref);
  EXPECT_EQ(r.estado, teste::EstadoGLPK::Otimo);
  EXPECT_NEAR(r.z, 0.0, 1e-12);
}

TEST(Simplex, EntradaInvalidaNaoTocaNada) {
  struct Caso {
    const char* nome;
    int W, m, n, m1, m2, m3;
    double rhs;
  };
  const Caso casos[] = {
      {"m diferente da soma", 3, 2, 2, 1, 0, 0, 1},
      {"n zero", 3, 2, 0, 2, 0, 0, 1},
      {"largura curta", 2, 2, 2, 2, 0, 0, 1},
      {"lado direito negativo", 3, 2, 2, 2, 0, 0, -1},
      {"lado direito NaN", 3, 2, 2, 2, 0, 0, std::nan("")},
      {"mais de 255 variaveis", 3, 254, 2, 254, 0, 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<double> T((c.m + 2) * 3, 1.0);
    T[3 * 2] = c.rhs;
    const std::vector<double> antes = T;
    std::vector<std::uint8_t> col(4, 9), lin(c.m + 1, 9);
    int status = -1;
    Simplex(T.data(), c.W, c.m, c.n, c.m1, c.m2, c.m3, status, col.data(), lin.data());
    EXPECT_EQ(status, StatusEntradaInvalida);
    EXPECT_EQ(std::vector<std::uint8_t>(4, 9), col);
    for (size_t i = 0; i < T.size(); ++i) {
      if (!std::isnan(antes[i])) {
        EXPECT_EQ(T[i], antes[i]) << i;
      }
    }
  }
}

// Random LPs of all three row kinds, right-hand sides 0 or more (some 0, so
// that degenerate bases occur): status and optimum as GLPK finds them.
TEST(Simplex, LPsAleatoriosComoGLPK) {
  std::mt19937 g(20240601);
  std::uniform_real_distribution<double> coef(-5.0, 10.0);
  int contagem[3] = {0, 0, 0};
  for (int caso = 0; caso < 600; ++caso) {
    const int n = 1 + g() % 8;
    const int m1 = g() % 6, m2 = g() % 4, m3 = g() % 3;
    teste::LPDenso ref;
    ref.colunas = n;
    LPTeste lp(n);
    std::vector<double> c(n);
    for (double& x : c) x = coef(g);
    ref.c = c;
    lp.Max(c);
    auto linha = [&](teste::LPDenso::Tipo tipo) {
      std::vector<double> a(n);
      for (double& x : a) x = g() % 4 == 0 ? 0.0 : coef(g);
      const double b = g() % 3 == 0 ? 0.0 : std::abs(coef(g));
      ref.A.push_back(a);
      ref.tipo.push_back(tipo);
      ref.b.push_back(b);
      switch (tipo) {
        case teste::LPDenso::Tipo::MenorIgual: lp.MenorIgual(a, b); break;
        case teste::LPDenso::Tipo::MaiorIgual: lp.MaiorIgual(a, b); break;
        case teste::LPDenso::Tipo::Igual: lp.Igual(a, b); break;
      }
    };
    for (int i = 0; i < m1; ++i) linha(teste::LPDenso::Tipo::MenorIgual);
    for (int i = 0; i < m2; ++i) linha(teste::LPDenso::Tipo::MaiorIgual);
    for (int i = 0; i < m3; ++i) linha(teste::LPDenso::Tipo::Igual);
    lp.Monta();
    lp.Resolve();
    const auto r = teste::ResolveGLPK(ref);
    SCOPED_TRACE(testing::Message()
                 << "caso " << caso << " n=" << n << " m1=" << m1 << " m2=" << m2 << " m3=" << m3);
    switch (r.estado) {
      case teste::EstadoGLPK::Otimo:
        ++contagem[0];
        ASSERT_EQ(lp.status, StatusOtimo);
        EXPECT_NEAR(lp.z(), r.z, 1e-7 * std::max(1.0, std::abs(r.z)));
        break;
      case teste::EstadoGLPK::Inviavel:
        ++contagem[1];
        EXPECT_EQ(lp.status, StatusInviavel);
        break;
      case teste::EstadoGLPK::Ilimitado:
        ++contagem[2];
        EXPECT_EQ(lp.status, StatusIlimitado);
        break;
      case teste::EstadoGLPK::Outro: ADD_FAILURE() << "GLPK falhou"; break;
    }
  }
  // The sample holds every outcome.
  EXPECT_GT(contagem[0], 100);
  EXPECT_GT(contagem[1], 20);
  EXPECT_GT(contagem[2], 20);
}

}  // namespace
}  // namespace korv::engine
