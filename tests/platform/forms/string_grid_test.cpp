// The string grid: cells kept outside the size, rows and columns set from one
// line, fixed cells, current cell and selection, the cell editor and its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

class Grids : public ::testing::Test {
 protected:
  Grids() {
    grid = new StringGrid(form);
    button = new BitBtn(form);
    grid->SetOptions(grid->Options() | goEditing);
    form->Show();
  }
  Application app;
  Form* form = app.CreateForm<Form>();
  StringGrid* grid;
  BitBtn* button;
};

TEST_F(Grids, ResizingKeepsTheTextsOfCellsOutsideTheNewSize) {
  grid->SetRowCount(152);
  grid->SetColCount(152);
  grid->SetCells(151, 151, "far");
  grid->SetCells(3, 2, "x");
  grid->SetRowCount(3);
  grid->SetColCount(2);
  EXPECT_EQ(grid->Cells(151, 151), "far");  // still readable, not shown
  EXPECT_EQ(grid->Cells(3, 2), "x");
  grid->SetCells(10, 10, "beyond");  // cells outside the size can be written
  grid->SetRowCount(11);
  grid->SetColCount(11);
  EXPECT_EQ(grid->Cells(3, 2), "x");
  EXPECT_EQ(grid->Cells(10, 10), "beyond");
  EXPECT_THROW(grid->Cells(-1, 0), EInvalidGridOperation);
  EXPECT_THROW(grid->SetCells(0, StringGrid::MaxCells, "x"), EInvalidGridOperation);
}

TEST_F(Grids, SettingARowOrColumnFromOneLineEmptiesItAndWritesTheFirstCell) {
  grid->SetColCount(4);
  grid->SetRowCount(4);
  for (int c = 0; c < 6; ++c) grid->SetCells(c, 2, "old");
  for (int r = 0; r < 6; ++r) grid->SetCells(1, r, "old");
  grid->SetRowText(2, "Alternativa_2");
  EXPECT_EQ(grid->Cells(0, 2), "Alternativa_2");
  for (int c = 1; c < 4; ++c) EXPECT_EQ(grid->Cells(c, 2), "") << c;
  EXPECT_EQ(grid->Cells(4, 2), "old");  // outside the size: untouched
  grid->SetColText(1, "Critério_1");
  EXPECT_EQ(grid->Cells(1, 0), "Critério_1");
  for (int r = 1; r < 4; ++r) EXPECT_EQ(grid->Cells(1, r), "") << r;
  EXPECT_EQ(grid->Cells(1, 5), "old");
  grid->SetRowText(3, "a\r\nb");  // one cell per line
  EXPECT_EQ(grid->Cells(0, 3), "a");
  EXPECT_EQ(grid->Cells(1, 3), "b");
}

TEST_F(Grids, TheFixedPartShrinksWithTheGridAndComesBack) {
  grid->SetRowCount(1);
  EXPECT_EQ(grid->FixedRows(), 0);
  EXPECT_EQ(grid->Row(), 0);
  grid->SetRowCount(4);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_THROW(grid->SetFixedRows(4), EInvalidGridOperation);
  EXPECT_TRUE(grid->IsFixed(0, 2));
  EXPECT_FALSE(grid->UserSelectCell(0, 2));  // fixed cells cannot be chosen
  EXPECT_THROW(grid->SetCol(0), EInvalidGridOperation);
}

TEST_F(Grids, MovingFromCodeRunsNoHandlerAndAUserMoveAsksTheSelectHandler) {
  std::vector<std::string> asked;
  grid->OnSelectCell = [&asked](Object*, int col, int row, bool& canSelect) {
    asked.push_back(std::to_string(col) + "," + std::to_string(row));
    canSelect = col != 4;
  };
  grid->MoveTo(2, 3);
  grid->SetSelection(GridRect{1, 1, 3, 2});
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Selection(), (GridRect{1, 1, 3, 2}));
  EXPECT_TRUE(grid->UserSelectCell(2, 1));
  EXPECT_EQ(grid->Selection(), (GridRect{2, 1, 2, 1}));  // a move is the whole selection
  EXPECT_FALSE(grid->UserSelectCell(4, 1));              // refused by the handler
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(asked, (std::vector<std::string>{"2,1", "4,1"}));
  EXPECT_TRUE(grid->Focused());
}

TEST_F(Grids, EnterOpensAndClosesTheEditorAndTheFirstKeyReplacesTheText) {
  grid->SetCells(1, 1, "  ");
  grid->SetFocus();
  EXPECT_FALSE(grid->EditorMode());
  grid->UserPressKey(keys::Enter);
  EXPECT_TRUE(grid->EditorMode());
  grid->UserTypeText("12,5");
  EXPECT_EQ(grid->Cells(1, 1), "12,5");  // the cell follows every key
  grid->UserPressKey(keys::Enter);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "12,5");
  grid->UserTypeText("7");  // a key opens the editor over the whole text
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "7");
  grid->UserPressKey(keys::Escape);  // restores the text from the editor's opening
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "12,5");
}

TEST_F(Grids, WithoutEditingKeysChangeNoCell) {
  grid->SetOptions(kDefaultGridOptions);
  grid->SetCells(1, 1, "a");
  grid->SetFocus();
  grid->UserTypeText("\rb");
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "a");
  EXPECT_FALSE(grid->UserEditCell(1, 1, "c"));
}

// Enter moves on to the next cell, as the data window's grid does: the handler
// moves the current cell, then the grid's own Enter opens the editor there.
TEST_F(Grids, AKeyHandlerThatMovesOnEnterLeavesTheEditorOpenOnTheNewCell) {
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->OnKeyPress = [this](Object*, char& key) {
    if (key != keys::Enter) return;
    if (grid->Col() < grid->ColCount() - 1) {
      grid->MoveTo(grid->Col() + 1, grid->Row());
    } else if (grid->Row() < grid->RowCount() - 1) {
      grid->MoveTo(1, grid->Row() + 1);
    } else {
      button->SetFocus();
    }
  };
  grid->SetFocus();
  grid->UserTypeText("1\r2\r3\r4\r");
  EXPECT_EQ(grid->Cells(1, 1), "1");
  EXPECT_EQ(grid->Cells(2, 1), "2");
  EXPECT_EQ(grid->Cells(1, 2), "3");
  EXPECT_EQ(grid->Cells(2, 2), "4");
  EXPECT_TRUE(button->Focused());    // the last Enter left the grid
  EXPECT_FALSE(grid->EditorMode());  // an unfocused grid opens no editor
}

TEST_F(Grids, TheKeyHandlerCanDiscardKeysTypedIntoTheEditor) {
  grid->OnKeyPress = [](Object*, char& key) {
    const std::string allowed = "0123456789+,-\b\t\r\x1b";
    if (allowed.find(key) == std::string::npos) key = 0;
  };
  EXPECT_TRUE(grid->UserEditCell(2, 1, "1.5a,5"));
  EXPECT_EQ(grid->Cells(2, 1), "15,5");
  EXPECT_TRUE(grid->UserEditCell(2, 1, ""));  // empties the cell
  EXPECT_EQ(grid->Cells(2, 1), "");
}

TEST_F(Grids, TheEditMaskOfACellComesFromItsHandler) {
  grid->OnGetEditMask = [](Object*, int col, int, std::string& mask) {
    if (col == 1) mask = "99\\%";
  };
  EXPECT_TRUE(grid->UserEditCell(1, 1, "5"));
  EXPECT_EQ(grid->Cells(1, 1), "5 %");
  EXPECT_EQ(grid->EditorText(), "5_%");
  EXPECT_TRUE(grid->UserEditCell(1, 2, "4x07"));
  EXPECT_EQ(grid->Cells(1, 2), "40%");
  EXPECT_TRUE(grid->UserEditCell(2, 2, "4x"));  // no mask in column 2
  EXPECT_EQ(grid->Cells(2, 2), "4x");
}

TEST_F(Grids, TabMovesBetweenCellsWithTheTabsOption) {
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetOptions(grid->Options() | goTabs);
  int asked = 0;
  grid->OnSelectCell = [&asked](Object*, int, int, bool&) { ++asked; };
  grid->SetFocus();
  grid->UserPressKey(keys::Tab);
  EXPECT_EQ(grid->Col(), 2);
  grid->UserPressKey(keys::Tab);  // wraps to the first column of the next row
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(asked, 2);  // Tab is a user move
  grid->SetOptions(grid->Options() & ~goTabs);
  grid->UserPressKey(keys::Tab);  // without the option Tab leaves the grid
  EXPECT_TRUE(button->Focused());
}

TEST_F(Grids, SwitchingEditingOffClosesTheEditorAndKeepsTheText) {
  EXPECT_TRUE(grid->UserEditCell(1, 1, "3"));
  grid->SetOptions(grid->Options() & ~goEditing);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "3");
}

TEST_F(Grids, AHiddenOrDisabledGridTakesNoUserInput) {
  grid->SetEnabled(false);
  EXPECT_FALSE(grid->UserSelectCell(2, 2));
  EXPECT_FALSE(grid->UserEditCell(2, 2, "1"));
  grid->SetEnabled(true);
  form->Hide();
  EXPECT_FALSE(grid->UserSelectCell(2, 2));
  EXPECT_EQ(grid->Cells(2, 2), "");
}

}  // namespace
}  // namespace korv::forms
