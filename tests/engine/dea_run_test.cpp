// The DEA run on the program-wide variables: reading the grid, the limits, the
// two loops, and the facts every DEA result must satisfy.
#include "engine/dea_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <type_traits>

#include "platform/rtl/errors.h"
#include "platform/rtl/format_settings.h"
#include "tests/engine/grade_teste.h"
#include "tests/engine/problemas_aleatorios.h"

namespace korv::engine {
namespace {

using teste::GradeTeste;

// Runs small hand-made problems whose optima can be worked out on paper, and checks both the
// numbers and which parts of the shared variables a run writes, clears or leaves alone. Grade sets
// the counts in dea and builds the grid; LeDadosGrade or ExecutaDEA then turns that grid into
// MatDados, and the results come back in MatResult and ObjInvertida. Many tests first plant values
// such as 5, 7 or 9 in those arrays, so that an untouched cell can be told from a cleared one.
// Googletest builds a new fixture for each test, so no such value carries over.
class DEARun : public testing::Test {
 protected:
  // The number format is shared by the whole program and one test switches it to a decimal comma,
  // so it is set again before each test.
  void SetUp() override { rtl::SetFormat({".", ","}); }

  // N DMUs with one input and one output from the pairs given; typed data.
  GradeTeste Grade(const std::vector<std::pair<std::string, std::string>>& valores) {
    // The header row and the name column take index 0 of the grid, so cell (i, j) lines up with
    // MatDados[i][j].
    std::vector<std::vector<std::string>> linhas{{"DMU", "Input_1", "Output_1"}};
    for (size_t i = 0; i < valores.size(); ++i) {
      linhas.push_back({"DMU_" + std::to_string(i + 1), valores[i].first, valores[i].second});
    }
    dea.NumDMU = static_cast<int>(valores.size());
    dea.NumInputs = 1;
    dea.NumOutputs = 1;
    return GradeTeste(linhas);
  }

  // Declared before dea, which binds to the object it owns: members are initialised in declaration
  // order.
  std::unique_ptr<model::VariaveisDEA> dono = std::make_unique<model::VariaveisDEA>();
  model::VariaveisDEA& dea = *dono;
};

TEST_F(DEARun, LeDadosGradeComPiso) {
  // Zero, a negative and 0.000009 must all be raised to the floor of 1e-5, while 2e-5 stays as
  // typed; blanks and a tab around a number are ignored.
  GradeTeste g = Grade({{" 0 ", "-3"}, {"1e-5", "2e-5"}, {"0.000009", "7.5\t"}});
  LeDadosGrade(dea, g);
  EXPECT_EQ(dea.MatDados[1][1], 1e-5);
  EXPECT_EQ(dea.MatDados[1][2], 1e-5);
  EXPECT_EQ(dea.MatDados[2][1], 1e-5);
  EXPECT_EQ(dea.MatDados[2][2], 2e-5);
  EXPECT_EQ(dea.MatDados[3][1], 1e-5);
  EXPECT_EQ(dea.MatDados[3][2], 7.5);
}

TEST_F(DEARun, LeDadosGradeComVirgulaDecimal) {
  rtl::SetFormat({",", "."});
  GradeTeste g = Grade({{"1,5", "2"}});
  LeDadosGrade(dea, g);
  EXPECT_EQ(dea.MatDados[1][1], 1.5);
  // With the comma as decimal separator the point is the thousands separator, and a cell holding
  // one is refused rather than read as 15 or 1.5.
  g(1, 1) = "1.5";
  EXPECT_THROW(LeDadosGrade(dea, g), rtl::EConvertError);
}

TEST_F(DEARun, CelulaQueNaoConverteParaALeitura) {
  const struct {
    const char* celula;
    const char* mensagem;
  } casos[] = {{"", "'' is not a valid floating point value"},
               {"  abc ", "'abc' is not a valid floating point value"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.celula);
    GradeTeste g = Grade({{"4", c.celula}, {"2", "3"}});
    // Column 3 lies outside the block of one input and one output, so its 9 must survive, while
    // columns 1 and 2 must lose theirs even where no cell was converted.
    for (int i = 1; i <= 2; ++i) dea.MatDados[i] = {0, 9, 9, 9};
    try {
      LeDadosGrade(dea, g);
      ADD_FAILURE() << "sem erro";
    } catch (const rtl::EConvertError& e) {
      // The message quotes the cell after trimming: "  abc " is reported as 'abc'.
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    // The cells converted so far, 0 in the rest of the cleared block.
    EXPECT_EQ(dea.MatDados[1][1], 4.0);
    EXPECT_EQ(dea.MatDados[1][2], 0.0);
    EXPECT_EQ(dea.MatDados[2][1], 0.0);
    EXPECT_EQ(dea.MatDados[1][3], 9.0);
  }
}

TEST_F(DEARun, ErroNaGradeDeixaResultadosLimposEInvertidaIntacta) {
  GradeTeste g = Grade({{"4", "2"}, {"x", "3"}});
  // The order of steps shows in what survives the error: the result rows are cleared before the
  // grid is read, the inverted optima only after it.
  dea.MatResult[1].fill(5.0);
  dea.ObjInvertida[1] = 7.0;
  EXPECT_THROW(ExecutaDEA(dea, g, Modelo::CCR, Orientacao::Input, false), rtl::EConvertError);
  EXPECT_EQ(dea.MatResult[1][0], 0.0);
  // Position 8 is the last of the result row, 2T + N + 2 with T = 2 variables and N = 2 DMUs.
  EXPECT_EQ(dea.MatResult[1][2 * 2 + 2 + 2], 0.0);
  EXPECT_EQ(dea.ObjInvertida[1], 7.0);
}

TEST_F(DEARun, DadosDeArquivoNaoLeemAGrade) {
  GradeTeste g = Grade({{"lixo", "1"}, {"2", "3"}});
  // Were the grid read, "lixo" would throw; instead the ratios come from MatDados, 1/1 against the
  // best 2/1, which gives 0.5 and 1.
  dea.DadosDeArquivo = true;
  dea.MatDados[1] = {0, 1, 1};
  dea.MatDados[2] = {0, 1, 2};
  ExecutaDEA(dea, g, Modelo::CCR, Orientacao::Input, false);
  EXPECT_DOUBLE_EQ(dea.MatResult[1][0], 0.5);
  EXPECT_DOUBLE_EQ(dea.MatResult[2][0], 1.0);
}

// Each case breaks one limit through a pointer to the member that holds the count. The 20 outputs
// exceed the limit on variables because Grade has already set one input, 21 in total.
TEST_F(DEARun, ContagensAlemDosLimitesSaoRecusadas) {
  const struct {
    const char* nome;
    int model::VariaveisDEA::*campo;
    int valor;
    const char* mensagem;
  } casos[] = {
      {"151 DMUs", &model::VariaveisDEA::NumDMU, 151, MsgMaxDMU},
      {"21 variaveis", &model::VariaveisDEA::NumOutputs, 20, MsgMaxVariaveis},
      {"21 restricoes", &model::VariaveisDEA::NumRestricoes, 21, MsgMaxRestricoes},
      {"41 virtuais", &model::VariaveisDEA::NumRestrVirtuais, 41, MsgMaxVirtuais},
      {"DMUs negativas", &model::VariaveisDEA::NumDMU, -1, MsgDimensoes},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    dea = model::VariaveisDEA{};
    GradeTeste g = Grade({{"4", "2"}, {"2", "3"}});
    // Must follow Grade, which would overwrite NumDMU and NumOutputs with valid counts.
    dea.*c.campo = c.valor;
    dea.MatResult[1][0] = 3.0;
    dea.MatDados[1][1] = 8.0;
    dea.ObjInvertida[1] = 4.0;
    try {
      ExecutaDEA(dea, g, Modelo::BCC, Orientacao::Output, true);
      ADD_FAILURE() << "sem erro";
    } catch (const ELimiteDEA& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    // The limits are checked before anything is cleared or read, so a refused run leaves data and
    // earlier results as they were.
    EXPECT_EQ(dea.MatResult[1][0], 3.0);
    EXPECT_EQ(dea.MatDados[1][1], 8.0);
    EXPECT_EQ(dea.ObjInvertida[1], 4.0);
  }
  // An error of the run-time library's family, for the default handler.
  EXPECT_TRUE((std::is_base_of_v<rtl::Exception, ELimiteDEA>));
}

TEST_F(DEARun, GradeMaiorQueOsLimitesERecusada) {
  // A header and 151 DMU rows: NumDMU = 150 passes its own check, so the refusal has to come from
  // the size of the grid.
  std::vector<std::vector<std::string>> linhas(152, std::vector<std::string>(3, "1"));
  GradeTeste g(linhas);
  dea.NumDMU = 150;
  dea.NumInputs = dea.NumOutputs = 1;
  EXPECT_THROW(LeDadosGrade(dea, g), ELimiteDEA);
}

// A lone DMU is its own benchmark on both frontiers, so each optimum has magnitude 1. The sign
// shows how optima are stored: negative for output orientation on the standard frontier and for
// input orientation on the inverted one.
TEST_F(DEARun, UmaDMU) {
  const struct {
    Modelo modelo;
    Orientacao orientacao;
    double padrao, invertida;
  } casos[] = {{Modelo::CCR, Orientacao::Input, 1, -1},
               {Modelo::CCR, Orientacao::Output, -1, 1},
               {Modelo::BCC, Orientacao::Input, 1, -1},
               {Modelo::BCC, Orientacao::Output, -1, 1}};
  for (const auto& c : casos) {
    GradeTeste g = Grade({{"3", "7"}});
    ExecutaDEA(dea, g, c.modelo, c.orientacao, false);
    EXPECT_NEAR(dea.MatResult[1][0], c.padrao, 1e-12);
    EXPECT_NEAR(dea.ObjInvertida[1], c.invertida, 1e-12);
  }
}

TEST_F(DEARun, PesosELambdaDaUltimaDMU) {
  // DMU 3 produces the same output with the least input: it is DMU 1's
  // benchmark, with lambda 1 at position n+N = 5.
  GradeTeste g = Grade({{"2", "1"}, {"4", "1"}, {"1", "1"}});
  ExecutaDEA(dea, g, Modelo::CCR, Orientacao::Input, false);
  const auto& r = dea.MatResult[1];
  EXPECT_DOUBLE_EQ(r[0], 0.5);
  EXPECT_DOUBLE_EQ(r[1], 0.5);  // v = 1/x_1
  EXPECT_DOUBLE_EQ(r[2], 0.5);  // u
  EXPECT_DOUBLE_EQ(r[2 + 3], 1.0);
  // The lambdas of DMUs 1 and 2, at n + 1 and n + 2 with n = 2 weights: neither is part of the
  // benchmark.
  EXPECT_EQ(r[2 + 1], 0.0);
  EXPECT_EQ(r[2 + 2], 0.0);
}

TEST_F(DEARun, SemOtimoGuardaOMarcador) {
  // v1 <= v2/2 and v2 <= v1/2 leave only v = 0, against v.x_k = 1.
  std::vector<std::vector<std::string>> linhas{
      {"", "I1", "I2", "O1"}, {"A", "1", "2", "3"}, {"B", "2", "1", "1"}};
  GradeTeste g(linhas);
  dea.NumDMU = 2;
  dea.NumInputs = 2;
  dea.NumOutputs = 1;
  dea.NumRestricoes = 2;
  // A restriction row holds coefficients whose sum with the weights is at most 0, so this one
  // reads v1 - 0.5 v2 <= 0. Together with the next it gives v1 <= v1/4, hence v = 0.
  dea.MatRestr[1] = {0, 1, -0.5, 0};
  dea.MatRestr[2] = {0, -0.5, 1, 0};
  // Filled so that the zeros expected in positions 1 to 10 prove that nothing stale stays beside
  // the marker.
  dea.MatResult[1].fill(5.0);
  ExecutaDEA(dea, g, Modelo::CCR, Orientacao::Input, false);
  EXPECT_EQ(dea.MatResult[1][0], MarcadorSemOtimo);
  for (int p = 1; p <= 2 * 3 + 2 + 2; ++p) EXPECT_EQ(dea.MatResult[1][p], 0.0) << p;
  EXPECT_EQ(dea.MatResult[2][0], MarcadorSemOtimo);
}

TEST_F(DEARun, ResiduoDeArredondamentoNaoTiraOOtimo) {
  // In DMU 1's BCC output LP the two parts of the free variable leave an
  // objective entry of order 1e-16 in a column with no pivot row; the LP has its
  // optimum -1 all the same (both DMUs are on the BCC frontier).
  GradeTeste g = Grade({{"8", "9"}, {"3", "7"}});
  ExecutaDEA(dea, g, Modelo::BCC, Orientacao::Output, false);
  EXPECT_NEAR(dea.MatResult[1][0], -1.0, 1e-12);
  EXPECT_NEAR(dea.MatResult[2][0], -1.0, 1e-12);
}

TEST_F(DEARun, LimpezaCobreAFaixaDaLinhaDeResultado) {
  GradeTeste g = Grade({{"1", "1"}, {"2", "1"}});
  for (int i = 1; i <= 2; ++i) dea.MatResult[i].fill(5.0);
  LimpaResultados(dea);
  // 2T + N + 2 = 8 for T = 2 and N = 2, so position 9 is the first one the clearing must not
  // reach.
  const int ultima = 2 * 2 + 2 + 2;
  for (int p = 0; p <= ultima; ++p) EXPECT_EQ(dea.MatResult[2][p], 0.0);
  EXPECT_EQ(dea.MatResult[2][ultima + 1], 5.0);
  EXPECT_EQ(dea.MatResult[3][0], 0.0);  // the rows beyond N were never set
}

TEST_F(DEARun, InvertidaLimpaAteALinhaDaGrade) {
  GradeTeste g = Grade({{"1", "1"}, {"2", "1"}});
  LeDadosGrade(dea, g);
  for (int k = 1; k <= 5; ++k) dea.ObjInvertida[k] = 9.0;
  // The last argument is the grid's row count, header included: 5 clears entries 1 to 4, although
  // only DMUs 1 and 2 are solved, and entry 5 keeps its 9.
  ExecutaFronteiraInvertida(dea, Modelo::CCR, Orientacao::Output, false, 5);
  EXPECT_GT(dea.ObjInvertida[1], 0.0);
  EXPECT_LE(dea.ObjInvertida[1], 1.0);
  EXPECT_EQ(dea.ObjInvertida[3], 0.0);
  EXPECT_EQ(dea.ObjInvertida[4], 0.0);
  EXPECT_EQ(dea.ObjInvertida[5], 9.0);
}

TEST_F(DEARun, LimitesVirtuaisSoNaFronteiraPadrao) {
  auto p = teste::ProblemaSimples(7, 12, 2, 2);
  model::VariaveisDEA& base = *p.dea;
  // This grid has a single header cell, so the data must come from the MatDados that
  // ProblemaSimples filled.
  GradeTeste vazia(std::vector<std::vector<std::string>>{{"DMU"}});
  ExecutaDEA(base, vazia, Modelo::CCR, Orientacao::Input, false);
  model::VariaveisDEA& comLimites = dea;
  comLimites = base;
  comLimites.LimVirtuais[1] = {0.4, 0.6};
  comLimites.LimVirtuais[4] = {0.0, 0.3};
  // Column 1 has a lower and an upper limit, two rows; the lower limit 0 of column 4 restricts
  // nothing, so it adds one row, 3 in all.
  comLimites.NumRestrVirtuais = 3;
  EXPECT_TRUE(UsaLinhasVirtuais(comLimites));
  EXPECT_FALSE(UsaLinhasVirtuais(base));
  ExecutaDEA(comLimites, vazia, Modelo::CCR, Orientacao::Input, false);
  bool algumaMudou = false;
  for (int k = 1; k <= 12; ++k) {
    // Compared exactly, since the inverted LPs must not see the limits at all. On the standard
    // frontier extra rows shrink the feasible set of a maximisation, so an optimum may fall but
    // not rise beyond rounding.
    EXPECT_EQ(comLimites.ObjInvertida[k], base.ObjInvertida[k]);
    EXPECT_LE(comLimites.MatResult[k][0], base.MatResult[k][0] + 1e-12);
    algumaMudou |= comLimites.MatResult[k][0] < base.MatResult[k][0] - 1e-6;
  }
  // Without a real drop somewhere, the test would also pass if the limits were ignored.
  EXPECT_TRUE(algumaMudou);
}

// Facts of DEA on random positive data: CCR gives the same efficiencies in
// both orientations, BCC is at least CCR, and every model has an efficient DMU
// on each frontier.
// The factors the standard frontier divides the columns by: only with
// restriction rows and normalisation, the data's largest values, never below
// the floor.
TEST_F(DEARun, EscalaDaFronteiraPadrao) {
  dea.NumDMU = 2;
  dea.NumInputs = 1;
  dea.NumOutputs = 1;
  dea.MatDados[1] = {0, 3, 2e-6};
  dea.MatDados[2] = {0, 7, 4e-6};
  // A row of zeros stands for no scaling.
  EXPECT_EQ(EscalaDaFronteiraPadrao(dea, true), model::TLinhaDEA{}) << "no restriction rows";
  dea.NumRestricoes = 1;
  EXPECT_EQ(EscalaDaFronteiraPadrao(dea, false), model::TLinhaDEA{}) << "RGrNorm on Não";
  model::TLinhaDEA esperado{};
  esperado[1] = 7;
  // The largest value of column 2 is 4e-6, below the floor, so the floor replaces it; column 1
  // keeps its largest value, 7.
  esperado[2] = PisoEscalaPadrao;
  EXPECT_EQ(EscalaDaFronteiraPadrao(dea, true), esperado);
}

// Needs no reference solver, since the checks compare runs of one problem with each other. BCC
// adds a free variable to the CCR weights, and fixing it at 0 gives CCR back, so BCC efficiency
// cannot be lower.
TEST(FatosDEA, EmProblemasAleatorios) {
  std::mt19937 g(99);
  GradeTeste vazia(std::vector<std::vector<std::string>>{{"DMU"}});
  for (int caso = 0; caso < 30; ++caso) {
    // The generator has a fixed seed and the three draws happen in the order written, so case
    // numbers name the same sizes on every run. N = 1 is among the possible sizes.
    const int N = 1 + g() % 40, I = 1 + g() % 4, O = 1 + g() % 4;
    SCOPED_TRACE(testing::Message() << "caso " << caso << " N=" << N);
    auto p = teste::ProblemaSimples(caso + 1, N, I, O);
    model::VariaveisDEA& dea = *p.dea;
    // Indexed by model, then orientation, through the enumerators' integer values, which must
    // therefore be 0 and 1.
    model::TVetDMU ef[2][2], inv[2][2];
    for (Modelo m : {Modelo::CCR, Modelo::BCC}) {
      for (Orientacao o : {Orientacao::Input, Orientacao::Output}) {
        ExecutaDEA(dea, vazia, m, o, false);
        // Must follow the run it converts: it turns the signed optima into efficiencies, for which
        // it needs the orientation.
        CalculaEficiencias(dea, o);
        ef[int(m)][int(o)] = dea.EfPadrao;
        inv[int(m)][int(o)] = dea.EfInvertida;
        // The range starts at 1 because entry 0 belongs to no DMU, and ends one past DMU N.
        EXPECT_NEAR(*std::max_element(&dea.EfPadrao[1], &dea.EfPadrao[N] + 1), 1.0, 1e-9);
        EXPECT_NEAR(*std::max_element(&dea.EfInvertida[1], &dea.EfInvertida[N] + 1), 1.0, 1e-9);
      }
    }
    for (int k = 1; k <= N; ++k) {
      EXPECT_NEAR(ef[0][0][k], ef[0][1][k], 1e-9) << k;
      EXPECT_NEAR(inv[0][0][k], inv[0][1][k], 1e-9) << k;
      for (int o = 0; o < 2; ++o) {
        EXPECT_GE(ef[1][o][k], ef[0][o][k] - 1e-9) << k;
        EXPECT_LE(ef[1][o][k], 1.0 + 1e-9) << k;
      }
    }
  }
}

}  // namespace
}  // namespace korv::engine
