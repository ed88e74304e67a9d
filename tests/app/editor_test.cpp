// The names editor: what it copies from the data grid when shown, what "&OK"
// copies back and "Cancela&r" discards, and its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"
#include "tests/app/programa_teste.h"

namespace korv::teste {
namespace {

// Editor refers to the window owned by the running program, so it is bound once in the constructor
// and the same window serves each showing within a test.
class EditorDeNomes : public ProgramaEmUso {
 protected:
  EditorDeNomes() : Editor(*P().FormEditor) {}
  // Opens the editor through the data window's button, which needs an open data window with
  // accepted counts. ASSERT_TRUE requires a void function, and a failure here leaves this helper
  // only.
  void Abre() { ASSERT_TRUE(Dados.BitBtnEditor->UserClick()); }
  std::vector<std::string> Coluna(const forms::StringGrid& g, int col) const {
    std::vector<std::string> v;
    for (int r = 0; r < g.RowCount(); ++r) v.push_back(g.Cells(col, r));
    return v;
  }
  // Every name and value of the data grid.
  std::vector<std::string> Grade() const {
    // The cells are listed column by column, so cell c,r sits at index c * RowCount() + r. Tests
    // that patch an expected list rely on this order.
    std::vector<std::string> v;
    const forms::StringGrid& g = *Dados.StgDados;
    for (int c = 0; c < g.ColCount(); ++c) {
      for (int r = 0; r < g.RowCount(); ++r) v.push_back(g.Cells(c, r));
    }
    return v;
  }
  TFormEditor& Editor;
};

// The left column of each list is a fixed label made by the editor, while the right column holds
// the grid's own heading with its blanks kept. Variables are listed with inputs first, as in the
// data grid's columns.
TEST_F(EditorDeNomes, ListsTheNamesOfTheDataGridUnderTheirLabels) {
  NovoProblema(2, 1, 2);
  Abre();
  ASSERT_TRUE(Editor.Visible());
  EXPECT_EQ(Coluna(*Editor.StGDMUs, 0), (std::vector<std::string>{"", " DMU 1", " DMU 2"}));
  EXPECT_EQ(Coluna(*Editor.StGDMUs, 1),
            (std::vector<std::string>{"  Nome", "  DMU_1 ", "  DMU_2 "}));
  EXPECT_EQ(Coluna(*Editor.StGVars, 0),
            (std::vector<std::string>{"", "  Input 1", "  Output 1", "  Output 2"}));
  EXPECT_EQ(Coluna(*Editor.StGVars, 1),
            (std::vector<std::string>{"   Nome", "  Input_1 ", "  Output_1 ", "  Output_2 "}));
}

TEST_F(EditorDeNomes, OKCopiesEveryNameBackAsItStandsAndNoValue) {
  NovoProblema(3, 1, 1);
  DigitaValores({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  Abre();
  const std::vector<std::string> antes = Grade();
  ASSERT_TRUE(Editor.StGDMUs->UserEditCell(1, 2, "Escola"));
  ASSERT_TRUE(Editor.StGVars->UserEditCell(1, 2, ""));  // an emptied name stays empty
  ASSERT_TRUE(Editor.BitBtnOK->UserClick());
  EXPECT_FALSE(Editor.Visible());
  std::vector<std::string> esperada = antes;
  // The grid has 3 + 1 rows, so index 2 is column 0, row 2. In the next line, 2 * 4 = 8 is the top
  // of column 2: row 2 of the variables list is the only output, which is data column 2.
  esperada[2] = "Escola";                         // cell 0,2
  esperada[2 * Dados.StgDados->RowCount()] = "";  // cell 2,0
  EXPECT_EQ(Grade(), esperada);
}

// The blank is refused while typing, so "Nova Escola" becomes "NovaEscola" in the cell at once.
// The copy back does not trim, which is why the untouched default name keeps its surrounding
// blanks.
TEST_F(EditorDeNomes, ABlankTypedIsDiscardedAndBlanksAlreadyThereStay) {
  NovoProblema(2, 1, 1);
  Abre();
  ASSERT_TRUE(Editor.StGDMUs->UserEditCell(1, 1, "Nova Escola"));
  EXPECT_EQ(Editor.StGDMUs->Cells(1, 1), "NovaEscola");
  ASSERT_TRUE(Editor.BitBtnOK->UserClick());
  EXPECT_EQ(Dados.StgDados->Cells(0, 1), "NovaEscola");
  EXPECT_EQ(Dados.StgDados->Cells(0, 2), "  DMU_2 ");
}

TEST_F(EditorDeNomes, CancelarDiscardsAndTheNextShowingStartsFromTheDataGrid) {
  NovoProblema(2, 1, 1);
  Abre();
  ASSERT_TRUE(Editor.StGDMUs->UserEditCell(1, 1, "Outro"));
  ASSERT_TRUE(Editor.BitBtnCancel->UserClick());
  EXPECT_FALSE(Editor.Visible());
  EXPECT_EQ(Dados.StgDados->Cells(0, 1), "  DMU_1 ");
  // The second showing goes through the menu item, and the discarded name must be replaced by the
  // one in the data grid.
  Escolhe(Menu.Editor);
  EXPECT_EQ(Editor.StGDMUs->Cells(1, 1), "  DMU_1 ");
}

TEST_F(EditorDeNomes, ShowingItWhileVisibleKeepsWhatWasTyped) {
  NovoProblema(2, 1, 1);
  Abre();
  ASSERT_TRUE(Editor.StGDMUs->UserEditCell(1, 1, "Outro"));
  // Names are copied from the data grid when the editor changes from hidden to visible. Pressing
  // the button again while it is open must not repeat that copy, or the unsaved name would be
  // lost.
  Abre();
  EXPECT_EQ(Editor.StGDMUs->Cells(1, 1), "Outro");
}

// With two names in each list, Enter goes from row 1 to row 2, and from the last row on to the
// next control: first the variables list, then OK.
TEST_F(EditorDeNomes, EnterGoesDownEachListAndOnToOK) {
  NovoProblema(2, 1, 1);
  Abre();
  forms::StringGrid& dmus = *Editor.StGDMUs;
  ASSERT_TRUE(dmus.UserSelectCell(1, 1));
  ASSERT_TRUE(dmus.UserPressKey(forms::keys::Enter));
  EXPECT_EQ(dmus.Row(), 2);
  EXPECT_EQ(dmus.Col(), 1);
  ASSERT_TRUE(dmus.UserPressKey(forms::keys::Enter));
  EXPECT_EQ(Foco(Editor), "StGVars");
  forms::StringGrid& vars = *Editor.StGVars;
  ASSERT_TRUE(vars.UserPressKey(forms::keys::Enter));
  EXPECT_EQ(vars.Row(), 2);
  ASSERT_TRUE(vars.UserPressKey(forms::keys::Enter));
  EXPECT_EQ(Foco(Editor), "BitBtnOK");
  EXPECT_TRUE(Editor.Visible());  // not pressed
}

// The editor may stay open while a new problem is set up: "&OK" copies by the
// counts of that moment, but never rows it does not show.
TEST_F(EditorDeNomes, OKAfterALargerProblemWritesOnlyTheRowsItShows) {
  NovoProblema(2, 1, 1);
  Abre();
  ASSERT_TRUE(Editor.StGDMUs->UserEditCell(1, 1, "A"));
  Apres.Show();
  // The editor still lists 2 DMUs and 2 variables while the grid now has 4 DMUs and 3 variables.
  // OK must stop at the listed rows, so DMU_3 and DMU_4 keep their default names instead of
  // becoming empty.
  DigitaContagens("4", "2", "1");
  ASSERT_TRUE(Editor.BitBtnOK->UserClick());
  const forms::StringGrid& g = *Dados.StgDados;
  EXPECT_EQ(g.Cells(0, 1), "A");
  EXPECT_EQ(g.Cells(0, 2), "  DMU_2 ");
  EXPECT_EQ(g.Cells(0, 3), "  DMU_3 ");
  EXPECT_EQ(g.Cells(0, 4), "  DMU_4 ");
  // The second listed variable was the old output, and it is written by position to column 2,
  // which now belongs to the second input. Column 3 lies beyond the list and keeps its own
  // heading.
  EXPECT_EQ(g.Cells(2, 0), "  Output_1 ");  // the old list showed one input, one output
  EXPECT_EQ(g.Cells(3, 0), "  Output_1 ");
}

}  // namespace
}  // namespace korv::teste
