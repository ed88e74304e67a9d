// The restriction-coefficient window: its layout, the key filter, the editing
// switch, Enter moves and the coefficients it stores.
#include "advanced/rpesos.h"

#include <gtest/gtest.h>

#include <cmath>

#include "advanced/avanzados.h"
#include "advanced/unit_selecao.h"
#include "app/unit_dados.h"
#include "platform/rtl/format_settings.h"
#include "results/result.h"
#include "tests/advanced/avanzados_teste.h"

namespace korv::teste {
namespace {

class FormRPesosTest : public JanelasAvancadas {
 protected:
  // A problem of 3 DMUs, 2 inputs and 1 output (V = 3), and `restricoes` rows.
  void Abre(const std::string& restricoes) {
    NovoProblema(3, 2, 1, {{"1", "2", "3"}, {"2", "1", "3"}, {"3", "3", "1"}});
    EscolheRestricaoAosPesos();
    OkComContagem(restricoes);
    ASSERT_TRUE(P().FormRPesos->Visible());
    Back().ClearMessages();
  }
  forms::StringGrid& Grade() { return *P().FormRPesos->StGRPesos; }
  // The current cell after Enter is pressed in cell (col, row).
  std::pair<int, int> EnterEm(int col, int row) {
    EXPECT_TRUE(Grade().UserSelectCell(col, row));
    EXPECT_TRUE(Grade().UserPressKey(forms::keys::Enter));
    return {Grade().Col(), Grade().Row()};
  }
};

TEST_F(FormRPesosTest, LayoutForThreeRowsAndThreeVariables) {
  Abre("3");
  TFormRPesos& f = *P().FormRPesos;
  EXPECT_EQ(f.Caption(), "Restrições aos pesos");
  EXPECT_EQ(f.BitBtnCalc->Caption(), "&Ok ");
  EXPECT_EQ(f.BitBtnCancel->Caption(), "Cancela&r");
  EXPECT_EQ(f.FormStyle, forms::fsStayOnTop);
  EXPECT_EQ(f.Color, forms::clCream);
  EXPECT_EQ(Grade().RowCount(), 4);
  EXPECT_EQ(Grade().ColCount(), 6);
  EXPECT_EQ(Grade().FixedRows(), 1);
  EXPECT_EQ(Grade().FixedCols(), 1);
  EXPECT_TRUE(Grade().HasOption(forms::goEditing));
  EXPECT_TRUE(Grade().HasOption(forms::goTabs));
  EXPECT_TRUE(Grade().HasOption(forms::goColSizing));
  const forms::StringGrid& dados = *P().Dados->StgDados;
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(Grade().Cells(c, 0), " Peso " + dados.Cells(c, 0));
    EXPECT_NE(dados.Cells(c, 0), "");
  }
  EXPECT_EQ(Grade().Cells(0, 0), "");
  EXPECT_EQ(Grade().Cells(4, 0), "");
  EXPECT_EQ(Grade().Cells(5, 0), "");
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(Grade().Cells(0, r), " R" + std::to_string(r) + ")");
    EXPECT_EQ(Grade().Cells(4, r), " >= ");
    EXPECT_EQ(Grade().Cells(5, r), " 0 ");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Grade().Cells(c, r), "");
  }
}

TEST_F(FormRPesosTest, TwentyRowsOpenWithTwentyOneGridRows) {
  Abre("20");
  EXPECT_EQ(Grade().RowCount(), 21);
  EXPECT_EQ(Grade().Cells(0, 20), " R20)");
}

TEST_F(FormRPesosTest, KeyFilterLetsOnlyDigitsSignsAndTheCommaThrough) {
  Abre("1");
  struct Caso {
    const char* digitado;
    const char* celula;
  };
  for (const Caso& caso :
       {Caso{"12", "12"}, Caso{"-2,5", "-2,5"}, Caso{"+3", "+3"}, Caso{"1.5", "15"},
        Caso{"2a b", "2"}, Caso{"1e3", "13"}, Caso{"é7", "7"}, Caso{"x", ""}}) {
    SCOPED_TRACE(caso.digitado);
    ASSERT_TRUE(Grade().UserEditCell(2, 1, ""));
    ASSERT_TRUE(Grade().UserEditCell(2, 1, caso.digitado));
    EXPECT_EQ(Grade().Cells(2, 1), caso.celula);
  }
  // Backspace reaches the editor.
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "45"));
  ASSERT_TRUE(Grade().UserPressKey(forms::keys::Backspace));
  EXPECT_EQ(Grade().Cells(1, 1), "4");
}

TEST_F(FormRPesosTest, SignColumnsSwitchEditingOff) {
  Abre("2");
  for (int col : {4, 5}) {
    ASSERT_TRUE(Grade().UserSelectCell(col, 1));
    EXPECT_FALSE(Grade().HasOption(forms::goEditing));
    EXPECT_TRUE(Grade().HasOption(forms::goRangeSelect));
    EXPECT_TRUE(Grade().HasOption(forms::goTabs));
    EXPECT_FALSE(Grade().UserEditCell(col, 1, "7"));
    EXPECT_EQ(Grade().Cells(col, 1), col == 4 ? " >= " : " 0 ");
  }
  ASSERT_TRUE(Grade().UserSelectCell(3, 2));
  EXPECT_TRUE(Grade().HasOption(forms::goEditing));
  EXPECT_TRUE(Grade().HasOption(forms::goColSizing));
  EXPECT_TRUE(Grade().UserEditCell(3, 2, "7"));
}

TEST_F(FormRPesosTest, EnterMovesThroughTheCoefficients) {
  Abre("2");
  using Cel = std::pair<int, int>;
  EXPECT_EQ(EnterEm(1, 1), (Cel{2, 1}));
  EXPECT_EQ(EnterEm(2, 1), (Cel{3, 1}));
  EXPECT_EQ(EnterEm(3, 1), (Cel{1, 2}));
  EXPECT_FALSE(P().FormRPesos->BitBtnCalc->Focused());
  EXPECT_EQ(EnterEm(4, 1), (Cel{5, 1}));
  // The " 0 " column ends its row like the last coefficient column.
  EXPECT_EQ(EnterEm(5, 1), (Cel{1, 2}));
  EXPECT_EQ(EnterEm(3, 2), (Cel{1, 1}));
  EXPECT_TRUE(P().FormRPesos->BitBtnCalc->Focused());
  EXPECT_EQ(EnterEm(5, 2), (Cel{1, 1}));
  EXPECT_TRUE(P().FormRPesos->BitBtnCalc->Focused());
  EXPECT_EQ(Grade().Selection(), (forms::GridRect{1, 1, 1, 1}));
  EXPECT_FALSE(P().FormAvanz->Visible());
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(FormRPesosTest, EnterInTheLastCellOfASingleRowStays) {
  Abre("1");
  EXPECT_EQ(EnterEm(3, 1), (std::pair<int, int>{3, 1}));
  EXPECT_TRUE(P().FormRPesos->BitBtnCalc->Focused());
  EXPECT_TRUE(P().FormRPesos->Visible());
  EXPECT_EQ(EnterEm(5, 1), (std::pair<int, int>{5, 1}));
  EXPECT_TRUE(Mensagens().empty());
}

TEST_F(FormRPesosTest, EnterClosesTheEditorKeepingTheTypedText) {
  Abre("1");
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "3"));
  ASSERT_TRUE(Grade().UserPressKey(forms::keys::Enter));
  EXPECT_EQ(Grade().Cells(1, 1), "3");
  EXPECT_EQ(Grade().Col(), 2);
}

TEST_F(FormRPesosTest, OkStoresMinusTheCoefficientsInADecimalCommaLocale) {
  Abre("2");
  P().MatRestr[3][1] = 9.0;  // a row beyond the count keeps what it held
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "1"));
  ASSERT_TRUE(Grade().UserEditCell(2, 1, "-2,5"));
  ASSERT_TRUE(Grade().UserEditCell(1, 2, "+0,25"));
  ASSERT_TRUE(Grade().UserEditCell(2, 2, "-"));  // does not convert: 0
  ASSERT_TRUE(Grade().UserEditCell(3, 2, "1,5,"));
  ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());
  EXPECT_FALSE(P().FormRPesos->Visible());
  EXPECT_FALSE(P().FormAvanz->Visible());
  EXPECT_TRUE(P().Dados->Visible());
  EXPECT_EQ(P().NumRestricoes, 2);
  const auto& m = P().MatRestr;
  EXPECT_EQ((std::vector<double>{m[1][1], m[1][2], m[1][3], m[1][4], m[1][5]}),
            (std::vector<double>{-1.0, 2.5, 0.0, 0.0, 0.0}));
  EXPECT_EQ((std::vector<double>{m[2][1], m[2][2], m[2][3], m[2][4], m[2][5]}),
            (std::vector<double>{-0.25, 0.0, 0.0, 0.0, 0.0}));
  EXPECT_FALSE(std::signbit(m[1][3]));  // an empty cell stores 0, not -0
  EXPECT_EQ(m[3][1], 9.0);
  EXPECT_TRUE(Mensagens().empty());
}

// The comma is the only decimal mark the filter lets through; in a locale
// whose decimal separator is the point it still gives the fraction typed.
TEST_F(FormRPesosTest, OkReadsTheCommaAsTheDecimalMarkInADecimalPointLocale) {
  Abre("1");
  rtl::SetFormat(rtl::FormatSettings{".", ","});
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "-0,2"));
  ASSERT_TRUE(Grade().UserEditCell(2, 1, "1,5,"));  // does not convert: 0
  ASSERT_TRUE(Grade().UserEditCell(3, 1, "3"));
  ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());
  const auto& m = P().MatRestr;
  EXPECT_EQ((std::vector<double>{m[1][1], m[1][2], m[1][3]}),
            (std::vector<double>{0.2, 0.0, -3.0}));
}

TEST_F(FormRPesosTest, CancelKeepsTheCountAndTheEarlierRows) {
  Abre("1");
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "2"));
  ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());
  ASSERT_EQ(P().MatRestr[1][1], -2.0);

  EscolheRestricaoAosPesos();
  OkComContagem("2");
  ASSERT_TRUE(Grade().UserEditCell(1, 1, "5"));
  ASSERT_TRUE(P().FormRPesos->BitBtnCancel->UserClick());
  EXPECT_FALSE(P().FormRPesos->Visible());
  EXPECT_TRUE(P().FormAvanz->Visible());
  EXPECT_EQ(P().FormAvanz->MskNRest->Text(), "2 ");
  EXPECT_EQ(P().NumRestricoes, 2);
  EXPECT_EQ(P().MatRestr[1][1], -2.0);

  // The grid keeps its texts from one showing to the next.
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
  EXPECT_EQ(Grade().Cells(1, 1), "5");
}

// A sign text that an earlier problem with fewer variables left in a column
// now holding coefficients reads as 0.
TEST_F(FormRPesosTest, SignTextOfAnEarlierProblemReadsAsZero) {
  NovoProblema(2, 1, 1, {{"1", "2"}, {"2", "1"}});
  EscolheRestricaoAosPesos();
  OkComContagem("1");
  ASSERT_EQ(Grade().Cells(3, 1), " >= ");
  ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());

  NovoProblema(3, 2, 1, {{"1", "2", "3"}, {"2", "1", "3"}, {"3", "3", "1"}});
  EscolheRestricaoAosPesos();
  OkComContagem("1");
  EXPECT_EQ(Grade().Cells(3, 1), " >= ");
  ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());
  EXPECT_EQ(P().MatRestr[1][3], 0.0);
}

// After a variable selection the shared counts describe the selected model;
// restrictions are still laid out and stored for the full problem the grid
// shows, which the next run restores.
TEST_F(FormRPesosTest, AfterASelectionTheFullProblemIsLaidOut) {
  NovoProblema(6, 3, 2,
               {{"1", "2", "3", "4", "5"},
                {"2", "1", "3", "1", "2"},
                {"3", "3", "1", "2", "4"},
                {"4", "2", "2", "3", "1"},
                {"2", "5", "1", "4", "3"},
                {"1", "1", "4", "2", "2"}});
  ASSERT_TRUE(P().Dados->CBoxAvanc->UserSelect(3));
  ASSERT_TRUE(P().FormSelecao->BitBtn1->UserClick());
  // With 6 DMUs the selection keeps its starting pair of variables.
  ASSERT_EQ(P().NumInputs + P().NumOutputs, 2);
  ASSERT_TRUE(P().FormResult->BitBtnVoltar->UserClick());
  EscolheRestricaoAosPesos();
  OkComContagem("1");
  ASSERT_EQ(Grade().ColCount(), 8);
  EXPECT_EQ(Grade().Cells(5, 0), " Peso " + P().Dados->StgDados->Cells(5, 0));
  EXPECT_EQ(Grade().Cells(6, 1), " >= ");
  ASSERT_TRUE(Grade().UserEditCell(5, 1, "1"));
  ASSERT_TRUE(P().FormRPesos->BitBtnCalc->UserClick());
  EXPECT_EQ(P().MatRestr[1][5], -1.0);
  EXPECT_EQ(P().MatRestr[1][6], 0.0);
  EXPECT_EQ(P().MatRestr[1][7], 0.0);
  EXPECT_TRUE(Mensagens().empty());
}

}  // namespace
}  // namespace korv::teste
