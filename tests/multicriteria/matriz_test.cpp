// The matrix window: Enter moves, "Cancela&r" and "DEA", and the whole road of
// a person who ranks five alternatives on three criteria with the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/unit_dea.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "tests/multicriteria/multicriterio_teste.h"

namespace korv::teste {
namespace {

using MatrizMulticriterio = MulticriterioEmUso;

struct CasoEnter {
  int alternativas;
  int criterios;
  std::pair<int, int> de;  // column, row
  std::pair<int, int> para;
};

void PrintTo(const CasoEnter& c, std::ostream* os) {
  *os << c.alternativas << "x" << c.criterios << " from " << c.de.first << "," << c.de.second;
}

class EnterNaMatriz : public MulticriterioEmUso, public ::testing::WithParamInterface<CasoEnter> {};

TEST_P(EnterNaMatriz, MovesTheCurrentCellAndGoesOnToTheGrid) {
  const CasoEnter& c = GetParam();
  NovaMatriz(c.alternativas, c.criterios);
  ASSERT_TRUE(Grade.UserSelectCell(c.de.first, c.de.second));
  ASSERT_FALSE(Grade.EditorMode());

  ASSERT_TRUE(Grade.UserPressKey(forms::keys::Enter));

  EXPECT_EQ(std::make_pair(Grade.Col(), Grade.Row()), c.para);
  EXPECT_TRUE(Grade.EditorMode());  // the grid still got the key: its editor opened
  EXPECT_TRUE(Mensagens().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EnterNaMatriz,
    ::testing::Values(CasoEnter{3, 2, {1, 1}, {2, 1}},  // to the right
                      CasoEnter{3, 2, {2, 1}, {1, 2}},  // last column: next row
                      CasoEnter{3, 2, {2, 3}, {1, 1}},  // last cell: back to the start
                      CasoEnter{3, 1, {1, 1}, {1, 2}},  // one criterion: down the column
                      CasoEnter{3, 1, {1, 3}, {1, 3}},  // ... and stays in the last cell
                      CasoEnter{1, 3, {2, 1}, {3, 1}},  // one alternative: along the row
                      CasoEnter{1, 3, {3, 1}, {3, 1}},  // ... and stays in the last cell
                      CasoEnter{1, 1, {1, 1}, {1, 1}}));

TEST_F(MatrizMulticriterio, EnterInAMatrixWithoutDataCellsMovesNothing) {
  for (auto [alternativas, criterios] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
    NovaMatriz(alternativas, criterios);
    const std::pair<int, int> antes{Grade.Col(), Grade.Row()};
    EXPECT_TRUE(Grade.UserPressKey(forms::keys::Enter));
    EXPECT_EQ(std::make_pair(Grade.Col(), Grade.Row()), antes);
  }
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(MatrizMulticriterio, CancelarClosesTheMatrixWindowAndLeavesTheResults) {
  NovaMatriz(2, 1);
  DigitaMatriz({{"1"}, {"2"}});
  Calcula();
  ASSERT_TRUE(Janela.Btn_cancelar->UserClick());
  EXPECT_FALSE(Janela.Visible());
  EXPECT_TRUE(Resultado.Visible());
}

TEST_F(MatrizMulticriterio, DeaOpensTheDimensionsDialogEmptyAndClosesTheMatrixWindow) {
  NovaMatriz(2, 1);
  DigitaMatriz({{"1"}, {"2"}});
  Calcula();
  P().Apres->MskDMU->SetText("12");

  ASSERT_TRUE(Janela.btDea->UserClick());

  EXPECT_TRUE(P().Apres->Visible());
  EXPECT_EQ(rtl::Trim(P().Apres->MskDMU->Text()), "");
  EXPECT_TRUE(P().Apres->MskDMU->Focused());
  EXPECT_FALSE(Janela.Visible());
  EXPECT_TRUE(Resultado.Visible());
  EXPECT_EQ(P().NumDMU, 0);  // nothing passes to the DEA side
}

// Types one value per cell and Enter after each, as a person fills the matrix.
void DigitaComEnter(forms::StringGrid& grade, const Tabela& linhas) {
  for (const auto& linha : linhas) {
    for (const auto& valor : linha) {
      ASSERT_TRUE(grade.UserTypeText(valor));
      ASSERT_TRUE(grade.UserPressKey(forms::keys::Enter));
    }
  }
}

TEST_F(MatrizMulticriterio, ANewUserRanksFiveAlternativesOnThreeCriteria) {
  Escolhe(Menu.NovoMulticriterio1);
  DigitaContagens("5", "3");
  ASSERT_TRUE(Grade.Focused());
  DigitaComEnter(
      Grade,
      {{"7", "3", "10"}, {"4", "3", "8"}, {"9", "1", "8"}, {"4", "5", "2"}, {"6", "2", "12"}});
  EXPECT_EQ(std::make_pair(Grade.Col(), Grade.Row()), std::make_pair(1, 1));
  Calcula();

  EXPECT_TRUE(Mensagens().empty());
  EXPECT_EQ(
      Matriz(),
      (Tabela{
          {"3", "2", "3"}, {"0", "2", "1"}, {"4", "0", "1"}, {"0", "4", "0"}, {"2", "1", "4"}}));
  ASSERT_TRUE(Resultado.Visible());
  EXPECT_EQ(Resultado.Caption(), "Resultados Borda!");
  EXPECT_EQ(Totais(), (std::vector<std::string>{"8", "3", "5", "4", "7"}));
  ASSERT_TRUE(Resultado.btOk->UserClick());
  EXPECT_FALSE(Resultado.Visible());
  EXPECT_TRUE(Janela.Visible());
}

}  // namespace
}  // namespace korv::teste
