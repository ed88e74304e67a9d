// Reverse Borda scores and totals: CalculaBorda on its own, then "&Calcular"
// with the scores it writes, the totals it lists and the cells it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multicriteria/unit_fmulticriterio.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/errors.h"
#include "tests/multicriteria/multicriterio_teste.h"

namespace korv::teste {
namespace {

using Linhas = std::vector<std::vector<int>>;

// Shifts 0-based test rows into the 1-based matrix. The value-initialised m keeps row 0, column 0
// and every cell past the lists at zero. Sizes are not checked here, so the rows must fit within
// MaxAlternativas by MaxCriterios.
TMatBorda MatrizDe(const Linhas& linhas) {
  TMatBorda m{};
  for (size_t i = 0; i < linhas.size(); ++i) {
    for (size_t j = 0; j < linhas[i].size(); ++j) m[i + 1][j + 1] = linhas[i][j];
  }
  return m;
}

// The inverse of MatrizDe, limited to the nAlt by nCrit cells in use, so comparisons made through
// it ignore whatever lies outside them.
Linhas LinhasDe(const TMatBorda& m, int nAlt, int nCrit) {
  Linhas linhas(nAlt, std::vector<int>(nCrit));
  for (int i = 1; i <= nAlt; ++i) {
    for (int j = 1; j <= nCrit; ++j) linhas[i - 1][j - 1] = m[i][j];
  }
  return linhas;
}

// Rows are alternatives and columns are criteria in both tables. The name also becomes the suffix
// of the GoogleTest case, so it must be unique and made of letters, digits or underscores.
struct CasoBorda {
  const char* nome;
  Linhas avaliacoes;
  Linhas pontos;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const CasoBorda& c, std::ostream* os) { *os << c.nome; }

class Borda : public ::testing::TestWithParam<CasoBorda> {};

TEST_P(Borda, CountsTheStrictlySmallerValuesOnEachCriterion) {
  const CasoBorda& c = GetParam();
  const int nAlt = static_cast<int>(c.avaliacoes.size());
  // The first row sets the number of criteria, so a case needs at least one row, and rows of equal
  // length.
  const int nCrit = static_cast<int>(c.avaliacoes.front().size());
  const TMatBorda S = CalculaBorda(MatrizDe(c.avaliacoes), nAlt, nCrit);
  EXPECT_EQ(LinhasDe(S, nAlt, nCrit), c.pontos);
  // A score keeps the strict order of its values: scoring the scores changes nothing.
  EXPECT_EQ(LinhasDe(CalculaBorda(S, nAlt, nCrit), nAlt, nCrit), c.pontos);
}

// A tie counts only the values strictly below it: in {2, 2, 1, 3, 2} each 2 has one smaller value
// and scores 1, while 3 has four and scores 4. The smallest int is written as -2147483647 - 1
// because 2147483648 does not fit an int literal. The pair of extremes would overflow a comparison
// made by subtraction.
INSTANTIATE_TEST_SUITE_P(
    Casos, Borda,
    ::testing::Values(
        CasoBorda{"example", {{3, 5}, {1, 5}, {2, 1}}, {{2, 1}, {0, 1}, {1, 0}}},
        CasoBorda{"allEqual", {{4, 1}, {4, 2}, {4, 3}}, {{0, 0}, {0, 1}, {0, 2}}},
        CasoBorda{"tiesTakeTheLowerPlace", {{2}, {2}, {1}, {3}, {2}}, {{1}, {1}, {0}, {4}, {1}}},
        CasoBorda{"negatives", {{-2}, {-5}, {0}, {-2147483647 - 1}}, {{2}, {1}, {3}, {0}}},
        CasoBorda{"extremes", {{2147483647}, {-2147483647 - 1}}, {{1}, {0}}},
        CasoBorda{"oneAlternative", {{7, -3, 0}}, {{0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(BordaCompleta, ScoresAFullMatrixWithTiesAndScoringAgainChangesNothing) {
  TMatBorda M{};
  for (int i = 1; i <= MaxAlternativas; ++i) {
    // Going down a column adds 7 each time, which modulo 5 runs through all five remainders in
    // every five rows. With 20 alternatives each value from -2 to 2 therefore occurs four times.
    for (int j = 1; j <= MaxCriterios; ++j) M[i][j] = (i * 7 + j * 3) % 5 - 2;  // five values
  }
  const TMatBorda S = CalculaBorda(M, MaxAlternativas, MaxCriterios);
  for (int j = 1; j <= MaxCriterios; ++j) {
    for (int i = 1; i <= MaxAlternativas; ++i) {
      // A value v has v + 2 distinct values below it, each held by four rows. For i = 2, j = 1: 17
      // % 5 - 2 = 0, so the score is (0 + 2) * 4 = 8.
      EXPECT_EQ(S[i][j], (M[i][j] + 2) * 4) << i << "," << j;  // four alternatives per value
    }
  }
  // Compares whole matrices, row and column 0 included, unlike the checks that go through
  // LinhasDe.
  EXPECT_EQ(CalculaBorda(S, MaxAlternativas, MaxCriterios), S);
}

TEST(BordaCompleta, RefusesMoreAlternativesOrCriteriaThanTheMatrixHolds) {
  const TMatBorda M{};
  EXPECT_THROW(CalculaBorda(M, MaxAlternativas + 1, 1), rtl::Exception);
  EXPECT_THROW(CalculaBorda(M, 1, MaxCriterios + 1), rtl::Exception);
  EXPECT_THROW(CalculaBorda(M, -1, 1), rtl::Exception);
  // Zero counts are legal, because the counts dialog accepts them too.
  EXPECT_NO_THROW(CalculaBorda(M, 0, 0));
}

using Calcular = MulticriterioEmUso;

// Totals add the scores along a row: 2 + 1, 0 + 1 and 1 + 0. The scores replace the typed values
// in the same grid, so a second calculation takes them as its input and must end in the same
// place.
TEST_F(Calcular, WritesTheScoresAndListsTheTotalsInTheOrderOfTheAlternatives) {
  NovaMatriz(3, 2);
  DigitaMatriz({{"3", "5"}, {"1", "5"}, {"2", "1"}});
  Calcula();

  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(Matriz(), (Tabela{{"2", "1"}, {"0", "1"}, {"1", "0"}}));
  ASSERT_TRUE(Resultado.Visible());
  const forms::StringGrid& g = *Resultado.sgResult;
  ASSERT_EQ(g.RowCount(), 4);
  EXPECT_EQ(g.Cells(0, 0), "");
  EXPECT_EQ(g.Cells(1, 0), "TOTAL");
  EXPECT_EQ(g.Cells(0, 1), "Alternativa_1");
  EXPECT_EQ(g.Cells(0, 3), "Alternativa_3");
  EXPECT_EQ(Totais(), (std::vector<std::string>{"3", "1", "1"}));

  Calcula();  // scoring the scores
  EXPECT_EQ(Matriz(), (Tabela{{"2", "1"}, {"0", "1"}, {"1", "0"}}));
  EXPECT_EQ(Totais(), (std::vector<std::string>{"3", "1", "1"}));
}

TEST_F(Calcular, ReadsIntegersBetweenBlanksAndWithASign) {
  NovaMatriz(4, 1);
  DigitaMatriz({{" 7 "}, {"+3"}, {"-5"}, {"-2"}});
  Calcula();
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(Matriz(), (Tabela{{"3"}, {"2"}, {"0"}, {"1"}}));
}

// The second criterion is the same for all, so it adds 0 everywhere and the totals equal the first
// column's scores.
TEST_F(Calcular, ScoresEveryCellOfFiveAlternativesOnTwoCriteria) {
  NovaMatriz(5, 2);
  DigitaMatriz({{"10", "1"}, {"20", "1"}, {"30", "1"}, {"40", "1"}, {"50", "1"}});
  Calcula();
  EXPECT_EQ(Matriz(), (Tabela{{"0", "0"}, {"1", "0"}, {"2", "0"}, {"3", "0"}, {"4", "0"}}));
  EXPECT_EQ(Totais(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

struct CasoCelula {
  const char* digitado;
  const char* mensagem;
};

void PrintTo(const CasoCelula& c, std::ostream* os) { *os << "'" << c.digitado << "'"; }

// The shared fixture is already a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class CelulaRecusada : public MulticriterioEmUso,
                       public ::testing::WithParamInterface<CasoCelula> {};

TEST_P(CelulaRecusada, StopsTheCalculationAndChangesNothing) {
  const CasoCelula& c = GetParam();
  NovaMatriz(2, 2);
  DigitaMatriz({{"1", "2"}, {"3", "4"}});
  Calcula();  // totals 0 and 2 are shown
  // The bad cell comes after a valid row. If scores were written while cells were still being
  // read, the 5 and 6 would already have changed.
  DigitaMatriz({{"5", "6"}, {c.digitado, "8"}});
  // Drops earlier boxes so that the list checked below holds only those of the refused
  // calculation.
  Back().ClearMessages();

  Calcula();

  ASSERT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
  EXPECT_EQ(Back().Messages().front().Caption, "KORVv3.0");
  EXPECT_EQ(Back().Messages().front().Icon, forms::MsgIcon::Stop);
  EXPECT_EQ(Matriz(), (Tabela{{"5", "6"}, {c.digitado, "8"}}));
  // These are still the totals of the first calculation: 0 + 0 and 1 + 1.
  EXPECT_EQ(Totais(), (std::vector<std::string>{"0", "2"}));
}

// The box quotes the text without its outer blanks, as " 2,5 " shows, but an inner blank makes the
// cell invalid. 2147483648 is one more than the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Casos, CelulaRecusada,
    ::testing::Values(CasoCelula{"1.5", "'1.5' is not a valid integer value."},
                      CasoCelula{" 2,5 ", "'2,5' is not a valid integer value."},
                      CasoCelula{"", "'' is not a valid integer value."},
                      CasoCelula{"abc", "'abc' is not a valid integer value."},
                      CasoCelula{"1 2", "'1 2' is not a valid integer value."},
                      CasoCelula{"2147483648", "'2147483648' is not a valid integer value."}));

// With no earlier calculation there are no old totals to keep, so the results window must stay
// closed.
TEST_F(Calcular, ARefusedCellOfAFirstCalculationShowsNoResults) {
  NovaMatriz(2, 1);
  DigitaMatriz({{"1"}});  // the second cell stays empty
  Calcula();
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"'' is not a valid integer value."});
  EXPECT_FALSE(Resultado.Visible());
  EXPECT_EQ(Matriz(), (Tabela{{"1"}, {""}}));
}

TEST_F(Calcular, WithoutAlternativesShowsOnlyTheHeading) {
  NovaMatriz(3, 1);
  DigitaMatriz({{"1"}, {"2"}, {"3"}});
  Calcula();
  // The earlier three totals must disappear: the list shrinks to its heading row instead of
  // keeping old lines.
  NovaMatriz(0, 2);
  Calcula();
  EXPECT_TRUE(Mensagens().empty());
  ASSERT_TRUE(Resultado.Visible());
  EXPECT_EQ(Resultado.sgResult->RowCount(), 1);
  EXPECT_EQ(Resultado.sgResult->Cells(1, 0), "TOTAL");
  EXPECT_EQ(Resultado.sgResult->Cells(0, 0), "");
}

// A sum over no criteria is 0, yet each alternative still gets its own line.
TEST_F(Calcular, WithoutCriteriaEveryTotalIsZero) {
  NovaMatriz(3, 0);
  Calcula();
  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(Totais(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(Resultado.sgResult->Cells(0, 2), "Alternativa_2");
}

// With nothing to compare against, no value is smaller, so every score is 0 whatever was typed.
TEST_F(Calcular, OneAlternativeTotalsZero) {
  NovaMatriz(1, 3);
  DigitaMatriz({{"9", "-4", "0"}});
  Calcula();
  EXPECT_EQ(Matriz(), (Tabela{{"0", "0", "0"}}));
  EXPECT_EQ(Totais(), std::vector<std::string>{"0"});
}

TEST_F(Calcular, OkHidesTheResultsAndTheNextCalculationShowsThemAgain) {
  NovaMatriz(2, 1);
  DigitaMatriz({{"2"}, {"1"}});
  Calcula();
  ASSERT_TRUE(Resultado.btOk->UserClick());
  EXPECT_FALSE(Resultado.Visible());
  // The window was only hidden, so the same form must come back with totals for the current cells.
  Calcula();
  EXPECT_TRUE(Resultado.Visible());
  EXPECT_EQ(Totais(), (std::vector<std::string>{"1", "0"}));
}

}  // namespace
}  // namespace korv::teste
