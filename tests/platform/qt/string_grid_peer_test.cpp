// The string grid's peer: a table model over the neutral cells, headers for
// the fixed row and column, current cell, selection, editing and sizes both
// ways.
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

#include "platform/forms/forms.h"
#include "platform/qt/render.h"
#include "tests/platform/qt/qt_test_support.h"

namespace korv::qt::testing {
namespace {

// Tests start with a shown form holding one grid, so the view has a layout when CellCentre asks
// for positions. The helpers look the peer up on every call and keep no widget pointer.
class GridPeerTest : public QtTest {
 protected:
  GridPeerTest() : form(app->CreateForm<forms::Form>()), grid(new forms::StringGrid(form)) {
    form->SetBounds(0, 0, 720, 460);
    grid->SetBounds(8, 8, 600, 300);
    grid->FixedColor = forms::clMoneyGreen;
    grid->DefaultColWidth = 75;
    form->Show();
  }
  QTableView* View() const { return qobject_cast<QTableView*>(back.WidgetOf(*grid)); }
  QAbstractItemModel* Model() const { return View()->model(); }
  // Grid coordinates count the fixed row and column and name the column first; the model leaves
  // both out and takes the row first. Cell (3, 2) is therefore index(1, 2). The point is in
  // viewport coordinates, so mouse events that use it must go to viewport().
  QPoint CellCentre(int col, int row) const {
    return View()->visualRect(Model()->index(row - 1, col - 1)).center();
  }

  forms::Form* form;
  forms::StringGrid* grid;
};

TEST_F(GridPeerTest, A151By151GridIsRefreshedOnceNotCellByCell) {
  QSignalSpy changed(Model(), &QAbstractItemModel::dataChanged);
  QSignalSpy reset(Model(), &QAbstractItemModel::modelReset);
  // The signals are counted after Dispatch returns, so the pending refresh has to be done by then.
  // The two size changes share one reset, and the 22801 SetCells calls share one dataChanged.
  app->Dispatch([this] {  // one handler fills the grid
    grid->SetRowCount(151);
    grid->SetColCount(151);
    for (int r = 0; r < 151; ++r) {
      for (int c = 0; c < 151; ++c)
        grid->SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
    }
  });
  EXPECT_EQ(reset.count(), 1);    // the new size
  EXPECT_EQ(changed.count(), 1);  // all the cells at once
  ASSERT_EQ(Model()->rowCount(), 150);
  ASSERT_EQ(Model()->columnCount(), 150);
  EXPECT_EQ(Model()->index(149, 149).data().toString(), QStringLiteral("150:150"));
  // Horizontal section 0 is grid column 1, so its text comes from cell (1, 0); vertical section 4
  // is row 5, from cell (0, 5).
  EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("1:0"));
  EXPECT_EQ(Model()->headerData(4, Qt::Vertical).toString(), QStringLiteral("0:5"));
  // A few cells more are refreshed one by one.
  changed.clear();
  app->Dispatch([this] { grid->SetCells(7, 7, "x"); });
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(Model()->index(6, 6).data().toString(), QStringLiteral("x"));
  EXPECT_TRUE(RenderFormToPng(*form, ArtifactPath("grid_151.png")));
}

TEST_F(GridPeerTest, TheFixedRowAndColumnAreHeadersInTheFixedColour) {
  grid->SetCells(0, 0, "   DMUs");
  grid->SetCells(1, 0, "  Input_1 ");
  grid->SetCells(0, 1, "  DMU_1 ");
  grid->SetColWidths(0, 90);
  app->ProcessMessages();
  EXPECT_EQ(View()->verticalHeader()->width(), 90);
  EXPECT_EQ(View()->horizontalHeader()->height(), 24);
  EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("  Input_1 "));
  const QImage image = RenderForm(*form);
  // With the fixed column 90 pixels wide this point is at x = 150, inside the 75 pixel section of
  // column 1 and half way down the 24 pixel header.
  const QPoint header =
      View()->mapTo(back.WidgetOf(*form), QPoint(View()->verticalHeader()->width() + 60, 12));
  EXPECT_EQ(image.pixel(header), qRgb(0xC0, 0xDC, 0xC0));
  const QPoint corner = View()->mapTo(back.WidgetOf(*form), QPoint(80, 20));
  EXPECT_EQ(image.pixel(corner), qRgb(0xC0, 0xDC, 0xC0));
}

TEST_F(GridPeerTest, DraggingMovesTheSelectionsFarCornerAndKeepsTheCurrentCell) {
  WaitUntilActive(back.WidgetOf(*form));
  QTest::mousePress(View()->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
  QTest::mouseMove(View()->viewport(), CellCentre(2, 2));
  QTest::mouseMove(View()->viewport(), CellCentre(3, 2));
  QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
  // The press sets the current cell to (1, 1) and the moves carry the opposite corner to (3, 2),
  // hence left 1, top 1, right 3, bottom 2.
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Selection(), (forms::GridRect{1, 1, 3, 2}));
  // A selection set by code shows in the view.
  grid->SetSelection({2, 3, 2, 3});
  // Selecting by code, unlike dragging on, does move the current cell: its column goes from 1 to
  // 2.
  EXPECT_EQ(grid->Col(), 2);
}

TEST_F(GridPeerTest, TheCellEditorOpensOnlyWhereEditingIsAllowed) {
  WaitUntilActive(back.WidgetOf(*form));
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
  QTest::keyClick(View(), '5');
  EXPECT_EQ(grid->Cells(2, 1), "");
  EXPECT_FALSE(grid->EditorMode());

  grid->SetOptions(grid->Options() | forms::goEditing);
  // The mask is two optional digits and a literal percent sign. The key that opens the editor also
  // fills its first position.
  grid->OnGetEditMask = [](forms::Object*, int, int, std::string& mask) { mask = "99\\%"; };
  QTest::keyClick(View(), '5');
  ASSERT_TRUE(grid->EditorMode());
  auto* editor = View()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->text(), QStringLiteral("5_%"));  // the mask's blank in the empty position
  // The editor is a child of the viewport, so its geometry and visualRect share one coordinate
  // system.
  EXPECT_EQ(editor->geometry().topLeft(), View()->visualRect(Model()->index(0, 1)).topLeft());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(grid->EditorMode());
  // The pointer is still used after Return, so ending the edit must hide the editor and not
  // destroy it.
  EXPECT_FALSE(editor->isVisible());
  // The empty position shows as an underscore while editing but is stored as a space.
  EXPECT_EQ(grid->Cells(2, 1), "5 %");
}

TEST_F(GridPeerTest, AColumnTheUserResizesKeepsItsWidthOnlyWithColumnSizing) {
  QHeaderView* header = View()->horizontalHeader();
  // Section 1 is grid column 2. Without goColSizing the grid refuses the new width and the header
  // has to follow the grid back to 75.
  header->resizeSection(1, 120);  // as a drag on the column border ends
  EXPECT_EQ(grid->ColWidths(2), 75);
  EXPECT_EQ(header->sectionSize(1), 75);  // put back
  grid->SetOptions(grid->Options() | forms::goColSizing);
  header->resizeSection(1, 120);
  EXPECT_EQ(grid->ColWidths(2), 120);
  EXPECT_EQ(header->sectionSize(1), 120);
}

}  // namespace
}  // namespace korv::qt::testing
