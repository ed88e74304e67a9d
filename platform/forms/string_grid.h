// StringGrid: a grid of texts, addressed column first (Cells(3, 1) is column 3
// of row 1).
// - The texts live apart from the size: resizing keeps every cell's text, and
//   cells outside the current size show again when the grid grows. Any cell in
//   0..MaxCells-1 can be read and written, inside the size or not.
// - SetRowText(r, line) empties every cell of row r (within ColCount) and
//   writes the line into its first cell; SetColText likewise for a column. A
//   text with line breaks fills one cell per line.
// - FixedRows and FixedCols are the heading rows and columns: never current,
//   never edited. When the grid is made smaller than its fixed part the fixed
//   count shrinks with it and comes back when the grid grows.
// - The current cell (Col, Row) and the selection change only by code or by
//   the user; code that sets them (SetRow, SetCol, SetSelection) runs no
//   handler. A user move (UserSelectCell, Tab between cells) runs
//   OnSelectCell, which may refuse it.
// - The cell editor: with goEditing, Enter opens it on the current cell and
//   Enter again closes it; a printable key opens it too. Opening selects the
//   whole text, so the first key typed replaces it. The cell's text follows
//   every key typed. Escape closes the editor and restores the text the cell
//   had when it opened. Moving the current cell closes it (unless
//   goAlwaysShowEditor keeps an editor open on every cell). OnGetEditMask
//   gives the edit mask of a cell when the editor opens on it.
// - Keys typed while the grid or its editor has the focus run OnKeyPress first
//   (which may discard them), then the grid's own handling above.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/forms/control.h"
#include "platform/forms/text_editor.h"
#include "platform/rtl/errors.h"

namespace korv::forms {

// "Grid index out of range".
class EInvalidGridOperation : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// A set of these flags.
using GridOptions = std::uint32_t;
inline constexpr GridOptions goFixedVertLine = 1u << 0;
inline constexpr GridOptions goFixedHorzLine = 1u << 1;
inline constexpr GridOptions goVertLine = 1u << 2;
inline constexpr GridOptions goHorzLine = 1u << 3;
inline constexpr GridOptions goRangeSelect = 1u << 4;
inline constexpr GridOptions goDrawFocusSelected = 1u << 5;
inline constexpr GridOptions goRowSizing = 1u << 6;
inline constexpr GridOptions goColSizing = 1u << 7;
inline constexpr GridOptions goRowMoving = 1u << 8;
inline constexpr GridOptions goColMoving = 1u << 9;
inline constexpr GridOptions goEditing = 1u << 10;
inline constexpr GridOptions goTabs = 1u << 11;
inline constexpr GridOptions goRowSelect = 1u << 12;
inline constexpr GridOptions goAlwaysShowEditor = 1u << 13;
inline constexpr GridOptions goThumbTracking = 1u << 14;
inline constexpr GridOptions kDefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// A block of cells, corners included.
struct GridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const GridRect&, const GridRect&) = default;
};

class StringGrid : public Control {
 public:
  static constexpr int MaxCells = 65536;  // cell indices run from 0 to MaxCells-1

  explicit StringGrid(Control* parent);  // 5 x 5, one fixed row and column

  // --- plain data
  forms::Color FixedColor = clBtnFace;
  int DefaultColWidth = 64;
  int DefaultRowHeight = 24;
  int GridLineWidth = 1;
  forms::ScrollStyle ScrollBars = ssBoth;

  // --- cells
  // Throw EInvalidGridOperation outside 0..MaxCells-1.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  void SetRowText(int row, const std::string& line);
  void SetColText(int col, const std::string& line);
  // Empties every cell, inside the size and out.
  void ClearCells();

  // --- size
  int RowCount() const { return rowCount_; }
  void SetRowCount(int count);  // at least 1
  int ColCount() const { return colCount_; }
  void SetColCount(int count);  // at least 1
  int FixedRows() const;        // the fixed rows in force: at most RowCount() - 1
  // Throws EInvalidGridOperation "Fixed row count must be less than row
  // count" unless 0 <= count < RowCount(); likewise for columns.
  void SetFixedRows(int count);
  int FixedCols() const;
  void SetFixedCols(int count);
  bool IsFixed(int col, int row) const { return col < FixedCols() || row < FixedRows(); }
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);

  // --- options
  GridOptions Options() const { return options_; }
  void SetOptions(GridOptions options);  // switching goEditing off closes the editor
  bool HasOption(GridOptions option) const { return (options_ & option) != 0; }

  // --- current cell and selection (code: no handler runs)
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Throw EInvalidGridOperation "Grid index out of range" for a cell outside
  // the size or in the fixed part.
  void SetCol(int col);
  void SetRow(int row);
  // The current cell becomes (col, row) and the whole selection.
  void MoveTo(int col, int row);
  GridRect Selection() const;
  // The anchor goes to (Left, Top), the current cell to (Right, Bottom).
  void SetSelection(GridRect selection);

  // --- cell editor
  bool EditorMode() const { return editorOpen_; }
  void SetEditorMode(bool open);  // opens only where editing is allowed
  // The editor's text as shown (with the mask's blanks); empty when closed.
  std::string EditorText() const;
  // Whether the editor may open on the current cell now.
  bool CanEditShow() const;

  // --- handlers (and OnKeyPress, OnClick of Control)
  SelectCellEvent OnSelectCell;
  GetEditEvent OnGetEditMask;
  SetEditEvent OnSetEditText;  // after each change the editor makes to a cell

  // --- user-action entry points
  // A click on a cell: runs OnSelectCell and moves there when it allows.
  // Refused for a fixed cell or one outside the size.
  bool UserSelectCell(int col, int row);
  // Moves to the cell as UserSelectCell does, then types `text` into it as a
  // person would (the editor opens and its whole text is replaced; an empty
  // text empties the cell); the editor stays open. False when the move was
  // refused or the cell cannot be edited.
  bool UserEditCell(int col, int row, const std::string& text);
  // Drags a column border (with goColSizing).
  bool UserResizeColumn(int col, int width);

  void Accept(ComponentVisitor& visitor) override;

 protected:
  bool TakesFocus() const override { return true; }
  bool WantsKey(char key) const override;
  void KeyDown(char key) override;
  void TypeCharacter(const std::string& character) override;
  void FocusEntered() override;
  void FocusLeft() override;
  forms::Color DefaultColor() const override { return clWindow; }

 private:
  static std::int64_t Key(int col, int row) { return (std::int64_t{col} << 32) | row; }
  static void CheckIndex(int col, int row);
  void CheckInside(int col, int row) const;
  void SetCurrent(int col, int row, bool moveAnchor);
  void ClampCurrent();
  bool TryUserMove(int col, int row);
  void TabToNextCell();
  void OpenEditor();
  void CloseEditor();
  void CancelEditor();
  void EditorChanged();
  void StoreCell(int col, int row, const std::string& text);

  std::unordered_map<std::int64_t, std::string> cells_;
  std::map<int, int> colWidths_;
  std::map<int, int> rowHeights_;
  int rowCount_ = 5;
  int colCount_ = 5;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  GridOptions options_ = kDefaultGridOptions;
  int col_ = 1;
  int row_ = 1;
  int anchorCol_ = 1;
  int anchorRow_ = 1;
  bool editorOpen_ = false;
  TextEditor editor_;
  std::string textBeforeEdit_;
};

}  // namespace korv::forms
