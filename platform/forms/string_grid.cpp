/*
 * Keeps the grid's texts in a sparse map apart from its size, and tracks one current cell, a
 * selection anchor and one cell editor shared by the whole grid. Code and user moves both end in
 * SetCurrent, but user moves pass through TryUserMove first, where OnSelectCell can refuse. Typed
 * keys go to the editor, and EditorChanged copies its text into the map after each change, so
 * closing the editor has nothing left to save. Changes are announced through Notify, and
 * single-cell writes through CellChanged on the back end.
 */
#include "platform/forms/string_grid.h"

#include <algorithm>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/back_end.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/form.h"
#include "platform/forms/visitor.h"

namespace korv::forms {
namespace {

constexpr const char* kIndexOutOfRange = "Grid index out of range";

// The lines of a text: "a\r\nb" gives "a" and "b"; a text without a line
// break is one line, the empty text included.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // Steps over the "\n" of a "\r\n" pair so that the pair counts as one break.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      // A break at the very end starts no new line: "a\n" gives only "a", while "a\n\nb" gives
      // "a", "" and "b".
      if (i + 1 < text.size()) lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

StringGrid::StringGrid(Control* parent) : Control(parent) {
  TabStop = true;
  Width = 320;
  Height = 120;
}

// --- cells

std::string StringGrid::Cells(int col, int row) const {
  CheckIndex(col, row);
  auto it = cells_.find(Key(col, row));
  return it == cells_.end() ? std::string() : it->second;
}

void StringGrid::SetCells(int col, int row, const std::string& text) {
  CheckIndex(col, row);
  StoreCell(col, row, text);
  // An open editor holds its own copy of the cell's text, so it must be refreshed here or the next
  // key would write the old text back. textBeforeEdit_ is left alone, so Escape still restores the
  // text from when the editor opened.
  if (editorOpen_ && col == col_ && row == row_) {
    editor_.SetText(text);
    Notify(Change::GridEditor);
  }
}

void StringGrid::SetRowText(int row, const std::string& line) {
  CheckIndex(0, row);
  for (int c = 0; c < colCount_; ++c) cells_.erase(Key(c, row));
  std::vector<std::string> lines = LinesOf(line);
  // Lines may run past ColCount, up to MaxCells. Since only the columns within ColCount were
  // erased above, an empty line beyond them leaves the old text there.
  for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(MaxCells); ++i) {
    if (!lines[i].empty()) cells_[Key(static_cast<int>(i), row)] = lines[i];
  }
  if (editorOpen_ && row == row_) editor_.SetText(Cells(col_, row_));
  Notify(Change::GridCells);
}

void StringGrid::SetColText(int col, const std::string& line) {
  CheckIndex(col, 0);
  for (int r = 0; r < rowCount_; ++r) cells_.erase(Key(col, r));
  std::vector<std::string> lines = LinesOf(line);
  for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(MaxCells); ++i) {
    if (!lines[i].empty()) cells_[Key(col, static_cast<int>(i))] = lines[i];
  }
  if (editorOpen_ && col == col_) editor_.SetText(Cells(col_, row_));
  Notify(Change::GridCells);
}

void StringGrid::ClearCells() {
  cells_.clear();
  if (editorOpen_) editor_.SetText(std::string());
  Notify(Change::GridCells);
}

// --- size

void StringGrid::SetRowCount(int count) {
  count = std::max(count, 1);
  if (count > MaxCells) throw EInvalidGridOperation(kIndexOutOfRange);
  if (count == rowCount_) return;
  rowCount_ = count;
  // The current cell is brought inside the new size before the notice goes out, so whoever handles
  // it finds a valid cell.
  ClampCurrent();
  Notify(Change::GridSize);
}

void StringGrid::SetColCount(int count) {
  count = std::max(count, 1);
  if (count > MaxCells) throw EInvalidGridOperation(kIndexOutOfRange);
  if (count == colCount_) return;
  colCount_ = count;
  ClampCurrent();
  Notify(Change::GridSize);
}

// fixedRows_ keeps the count asked for and only the result is limited: with 3 fixed rows,
// shrinking to 2 rows gives 1, and growing back to 5 gives 3 again. At least one row stays
// selectable.
int StringGrid::FixedRows() const { return std::min(fixedRows_, rowCount_ - 1); }

int StringGrid::FixedCols() const { return std::min(fixedCols_, colCount_ - 1); }

void StringGrid::SetFixedRows(int count) {
  if (count < 0 || count >= rowCount_) {
    throw EInvalidGridOperation("Fixed row count must be less than row count");
  }
  fixedRows_ = count;
  ClampCurrent();
  Notify(Change::GridSize);
}

void StringGrid::SetFixedCols(int count) {
  if (count < 0 || count >= colCount_) {
    throw EInvalidGridOperation("Fixed column count must be less than column count");
  }
  fixedCols_ = count;
  ClampCurrent();
  Notify(Change::GridSize);
}

int StringGrid::ColWidths(int col) const {
  CheckIndex(col, 0);
  // Only widths set one by one are stored, so a later change of DefaultColWidth still reaches the
  // other columns.
  auto it = colWidths_.find(col);
  return it == colWidths_.end() ? DefaultColWidth : it->second;
}

void StringGrid::SetColWidths(int col, int width) {
  CheckIndex(col, 0);
  colWidths_[col] = width;
  Notify(Change::GridSizes);
}

int StringGrid::RowHeights(int row) const {
  CheckIndex(0, row);
  auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? DefaultRowHeight : it->second;
}

void StringGrid::SetRowHeights(int row, int height) {
  CheckIndex(0, row);
  rowHeights_[row] = height;
  Notify(Change::GridSizes);
}

// --- options

void StringGrid::SetOptions(GridOptions options) {
  if (options == options_) return;
  options_ = options;
  // options_ is already the new set here, because CanEditShow and HasOption read it.
  if (editorOpen_ && !CanEditShow()) CloseEditor();
  if (!editorOpen_ && HasOption(goAlwaysShowEditor)) OpenEditor();
  Notify(Change::GridOptions);
}

// --- current cell and selection

void StringGrid::SetCol(int col) {
  CheckInside(col, row_);
  SetCurrent(col, row_, true);
}

void StringGrid::SetRow(int row) {
  CheckInside(col_, row);
  SetCurrent(col_, row, true);
}

void StringGrid::MoveTo(int col, int row) {
  CheckInside(col, row);
  SetCurrent(col, row, true);
}

GridRect StringGrid::Selection() const {
  // The anchor may lie on any side of the current cell: anchor (3, 1) with current cell (1, 2)
  // gives Left 1, Top 1, Right 3, Bottom 2.
  return GridRect{std::min(anchorCol_, col_), std::min(anchorRow_, row_),
                  std::max(anchorCol_, col_), std::max(anchorRow_, row_)};
}

void StringGrid::SetSelection(GridRect selection) {
  CheckInside(selection.Left, selection.Top);
  CheckInside(selection.Right, selection.Bottom);
  SetCurrent(selection.Right, selection.Bottom, true);
  // Must follow SetCurrent, which pulls the anchor onto the current cell; the second notice then
  // reports the full block.
  anchorCol_ = selection.Left;
  anchorRow_ = selection.Top;
  Notify(Change::GridCurrent);
}

// --- cell editor

void StringGrid::SetEditorMode(bool open) {
  if (open) {
    OpenEditor();
  } else {
    CloseEditor();
  }
}

std::string StringGrid::EditorText() const {
  return editorOpen_ ? editor_.EditText() : std::string();
}

bool StringGrid::CanEditShow() const {
  const Form* form = ParentForm();
  // Editing also needs the grid to be its form's active control, which is why the user actions
  // take the focus before they try to edit.
  return HasOption(goEditing) && !HasOption(goRowSelect) && !IsFixed(col_, row_) && CanFocus() &&
         form && form->ActiveControl() == this;
}

// --- user-action entry points

bool StringGrid::UserSelectCell(int col, int row) {
  if (!AcceptsUserInput()) return false;
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || IsFixed(col, row)) return false;
  bool moved = false;
  Dispatch([&] {
    TakeFocusNow();
    moved = TryUserMove(col, row);
  });
  return moved;
}

bool StringGrid::UserEditCell(int col, int row, const std::string& text) {
  if (!AcceptsUserInput()) return false;
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || IsFixed(col, row)) return false;
  bool ready = false;
  Dispatch([&] {
    TakeFocusNow();
    // OnSelectCell is not asked again when the cell is already the current one.
    if ((col != col_ || row != row_) && !TryUserMove(col, row)) return;
    if (!CanEditShow()) return;
    if (editorOpen_) {
      // An editor left open may have no selection; selecting everything makes the typed text
      // replace the old, as OpenEditor does for a fresh one.
      editor_.SelectAll();
    } else {
      OpenEditor();
    }
    ready = true;
  });
  if (!ready) return false;
  if (text.empty()) return UserPressKey(keys::Backspace);
  return UserTypeText(text);
}

bool StringGrid::UserResizeColumn(int col, int width) {
  if (!AcceptsUserInput() || !HasOption(goColSizing) || col < 0 || col >= colCount_) return false;
  Dispatch([&] { SetColWidths(col, width); });
  return true;
}

void StringGrid::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

// --- keys

bool StringGrid::WantsKey(char key) const {
  switch (key) {
    case keys::Enter: return HasOption(goEditing);
    case keys::Escape: return editorOpen_;
    case keys::Tab: return HasOption(goTabs);
    default: return false;
  }
}

void StringGrid::KeyDown(char key) {
  switch (key) {
    case keys::Enter:
      // With goAlwaysShowEditor, Enter must not toggle the editor shut.
      if (HasOption(goAlwaysShowEditor)) return;
      if (editorOpen_) {
        CloseEditor();
      } else {
        OpenEditor();
      }
      return;
    case keys::Escape:
      if (editorOpen_) CancelEditor();
      return;
    case keys::Tab: TabToNextCell(); return;
    case keys::Backspace:
      if (!CanEditShow()) return;
      // Opening selects the whole text, so the first Backspace on a closed cell acts on all of it
      // and not on the last character.
      if (!editorOpen_) OpenEditor();
      if (editor_.Backspace()) EditorChanged();
      return;
    default: return;
  }
}

void StringGrid::TypeCharacter(const std::string& character) {
  if (!CanEditShow()) return;
  if (!editorOpen_) OpenEditor();
  if (editor_.Type(character)) EditorChanged();
}

void StringGrid::FocusEntered() {
  if (HasOption(goAlwaysShowEditor)) OpenEditor();
}

void StringGrid::FocusLeft() { CloseEditor(); }

// --- private

void StringGrid::CheckIndex(int col, int row) {
  // The limit is MaxCells, not the current size. Key also relies on this check: a negative row
  // would overwrite the column half of the key.
  if (col < 0 || row < 0 || col >= MaxCells || row >= MaxCells) {
    throw EInvalidGridOperation(kIndexOutOfRange);
  }
}

void StringGrid::CheckInside(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || IsFixed(col, row)) {
    throw EInvalidGridOperation(kIndexOutOfRange);
  }
}

void StringGrid::SetCurrent(int col, int row, bool moveAnchor) {
  bool moved = col != col_ || row != row_;
  // Closing comes before col_ and row_ change, so the closing notice goes out while they still
  // name the edited cell.
  if (moved) CloseEditor();
  col_ = col;
  row_ = row;
  if (moveAnchor || !HasOption(goRangeSelect)) {
    anchorCol_ = col;
    anchorRow_ = row;
  }
  Notify(Change::GridCurrent);
  if (moved && HasOption(goAlwaysShowEditor)) OpenEditor();
}

void StringGrid::ClampCurrent() {
  // The low bound would win over the high one, but FixedCols and FixedRows never exceed the last
  // index, so the result is inside the grid. Going from 5 rows to 3 moves row 4 to row 2.
  auto clamp = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
  int col = clamp(col_, FixedCols(), colCount_ - 1);
  int row = clamp(row_, FixedRows(), rowCount_ - 1);
  anchorCol_ = clamp(anchorCol_, FixedCols(), colCount_ - 1);
  anchorRow_ = clamp(anchorRow_, FixedRows(), rowCount_ - 1);
  if (col != col_ || row != row_) SetCurrent(col, row, false);
}

bool StringGrid::TryUserMove(int col, int row) {
  // Starts as true, so a handler that leaves it alone allows the move.
  bool canSelect = true;
  detail::Call(OnSelectCell, this, col, row, canSelect);
  if (!canSelect) return false;
  SetCurrent(col, row, true);
  return true;
}

void StringGrid::TabToNextCell() {
  int col = col_ + 1;
  int row = row_;
  // Past the last column, Tab wraps to the first non-fixed column of the next row: with 5 columns
  // and 1 fixed, (4, 2) goes to (1, 3). Past the last row, the focus goes on to another control.
  if (col >= colCount_) {
    col = FixedCols();
    ++row;
  }
  if (row >= rowCount_) {
    if (Form* form = ParentForm()) form->SelectNext(this);
    return;
  }
  TryUserMove(col, row);
}

void StringGrid::OpenEditor() {
  if (editorOpen_ || !CanEditShow()) return;
  std::string mask;
  detail::Call(OnGetEditMask, this, col_, row_, mask);
  editor_ = TextEditor();
  editor_.SetMask(mask);
  // Read after OnGetEditMask has run, so a text the handler stores in this cell is the one edited
  // and later restored by Escape.
  textBeforeEdit_ = Cells(col_, row_);
  editor_.SetText(textBeforeEdit_);
  editor_.SelectAll();
  editorOpen_ = true;
  Notify(Change::GridEditor);
}

void StringGrid::CloseEditor() {
  if (!editorOpen_) return;
  editorOpen_ = false;
  Notify(Change::GridEditor);
}

void StringGrid::CancelEditor() {
  // Goes straight to StoreCell, so undoing an edit does not run OnSetEditText.
  StoreCell(col_, row_, textBeforeEdit_);
  if (HasOption(goAlwaysShowEditor)) {
    editor_.SetText(textBeforeEdit_);
    editor_.SelectAll();
    Notify(Change::GridEditor);
    return;
  }
  CloseEditor();
}

void StringGrid::EditorChanged() {
  std::string text = editor_.Text();
  // Stored before OnSetEditText runs, so the handler already finds the new text in Cells.
  StoreCell(col_, row_, text);
  Notify(Change::GridEditor);
  detail::Call(OnSetEditText, this, col_, row_, text);
}

void StringGrid::StoreCell(int col, int row, const std::string& text) {
  // An empty text removes the entry, as a missing key reads back as empty; the map grows only with
  // filled cells.
  if (text.empty()) {
    cells_.erase(Key(col, row));
  } else {
    cells_[Key(col, row)] = text;
  }
  if (forms::Application* app = App()) app->Back().CellChanged(*this, col, row);
}

}  // namespace korv::forms
