// StringGrid: a QTableView over a table model that reads the neutral grid's
// cells only when Qt draws them, so a grid of 151 x 151 cells costs what its
// visible part costs, and a change of many cells is one repaint.
//
// - The first fixed row and the first fixed column are the view's headers
//   (they stay in place when the grid scrolls), drawn in the grid's fixed
//   colour; the corner shows cell 0,0. Further fixed rows or columns are model
//   cells drawn in the fixed colour.
// - The current cell and the selection are the neutral grid's: the view draws
//   them, a click or an arrow key is StringGrid::UserSelectCell, a drag with
//   range selection moves the selection's anchor.
// - Keys go to the grid's entry points, so OnKeyPress sees (and may discard)
//   each one before the grid's own handling (Enter, Tab, Escape, the cell
//   editor). The cell editor is the neutral grid's: a line over the current
//   cell shows its text (with the edit mask's blanks), opened and closed by it.
#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/string_grid.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"
#include "platform/qt/qt_back_end.h"

namespace korv::qt {
namespace {

// Keeps a Qt table in step with a neutral grid, in both directions. Changes of the grid arrive in
// Apply and CellChanged, which mark cells, shape or sizes as dirty or sync at once; FlushCells and
// SyncOwn then bring model, headers, sizes and editor up to date. Painting runs through callbacks
// that the peer gives to the delegate and the headers, and they read the grid at that moment.
// Mouse and key input is turned into grid cells and handed to the grid inside Act. Model and grid
// coordinates differ by the header row and column. The callbacks hold the peer's pointer, so
// Forget has to cut them before the peer or its component goes.
class StringGridPeer;

// The neutral cells as a Qt table. Model row r is grid row r + HeaderRows().
class GridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The model does not own the grid. With nullptr, data and headerData answer with empty values,
  // while the cached shape stays as it is until the next Refresh.
  void Attach(const forms::StringGrid* grid) { grid_ = grid; }
  int HeaderRows() const { return headerRows_; }
  int HeaderCols() const { return headerCols_; }

  // Reads the grid's shape again; true when it changed (the model was reset).
  bool Refresh() {
    // At most one fixed row and one fixed column become headers; the others stay in the model. A
    // grid of 10 rows with 2 fixed gives headerRows 1 and rows 9, and model row 0 is then grid row
    // 1, a fixed cell that PaintCell draws through PaintFixed.
    const int headerRows = grid_ ? std::min(grid_->FixedRows(), 1) : 0;
    const int headerCols = grid_ ? std::min(grid_->FixedCols(), 1) : 0;
    const int rows = grid_ ? grid_->RowCount() - headerRows : 0;
    const int cols = grid_ ? grid_->ColCount() - headerCols : 0;
    if (rows == rows_ && cols == cols_ && headerRows == headerRows_ && headerCols == headerCols_)
      return false;
    // The cached shape changes between the begin and end calls, because views may ask for the
    // counts while they handle the reset. Ahead of it, the old counts must still hold.
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    headerRows_ = headerRows;
    headerCols_ = headerCols;
    endResetModel();
    return true;
  }

  // The ranges are built from the last index, so an empty grid has to be left out: with rows_ 0
  // the range would end at row -1. The headers get their own signals because dataChanged covers
  // model cells and not header sections.
  void AllCellsChanged() {
    if (rows_ > 0 && cols_ > 0)
      emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
  }

  // Takes grid coordinates. With one header row and one header column, cell (3, 0) becomes c 2, r
  // -1 and is reported as section 2 of the horizontal header. Cell (0, 0) gives -1 twice and
  // matches no branch: the corner is no part of the model, and FlushCells repaints it. Cells
  // outside the cached shape are ignored.
  void CellChanged(int col, int row) {
    const int c = col - headerCols_;
    const int r = row - headerRows_;
    if (c >= 0 && r >= 0 && c < cols_ && r < rows_) {
      emit dataChanged(index(r, c), index(r, c), {Qt::DisplayRole});
    } else if (r == -1 && c >= 0 && c < cols_) {
      emit headerDataChanged(Qt::Horizontal, c, c);
    } else if (c == -1 && r >= 0 && r < rows_) {
      emit headerDataChanged(Qt::Vertical, r, r);
    }
  }

  // A valid parent is a cell, and the cells of a table have no children, so the answer there is 0.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!grid_ || role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQString(grid_->Cells(index.column() + headerCols_, index.row() + headerRows_));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // The base class would number the sections; an empty value keeps a grid without a fixed row or
    // column free of such numbers.
    if (!grid_ || role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
      return headerRows_ ? ToQString(grid_->Cells(section + headerCols_, 0)) : QVariant();
    }
    return headerCols_ ? ToQString(grid_->Cells(0, section + headerRows_)) : QVariant();
  }

  // Enabled, but neither selectable nor editable: Qt keeps no selection or editing of its own
  // beside the grid's.
  Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

 private:
  const forms::StringGrid* grid_ = nullptr;
  int rows_ = 0;
  int cols_ = 0;
  int headerRows_ = 0;
  int headerCols_ = 0;
};

// A header that draws its sections as fixed cells and is exactly as high (or
// wide) as the grid's heading row (or column).
class GridHeader : public QHeaderView {
 public:
  GridHeader(Qt::Orientation orientation, std::function<void(QPainter&, const QRect&, int)> paint,
             QWidget* parent)
      : QHeaderView(orientation, parent), paint_(std::move(paint)) {
    setSectionsClickable(false);
    setHighlightSections(false);
    // Without this the style's own minimum would apply, and columns or rows narrower than that
    // could not be shown at their size.
    setMinimumSectionSize(1);
  }

  // Height of a horizontal header, width of a vertical one, in pixels. SyncHeaders sets it and
  // must then call Relayout, since the table reads sizeHint when it lays out its headers.
  int extent = 24;
  void Forget() { paint_ = nullptr; }

  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) {
      size.setHeight(extent);
    } else {
      size.setWidth(extent);
    }
    return size;
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    // The base class is not called, so none of the style's header look is drawn; after Forget the
    // section stays unpainted.
    if (paint_) paint_(*painter, rect, logicalIndex);
  }

 private:
  std::function<void(QPainter&, const QRect&, int)> paint_;
};

// The view: the mouse and the keys are the peer's, never Qt's item-view
// behaviour (which would move a current index of its own).
class GridView : public QTableView {
 public:
  using QTableView::QTableView;

  // Callbacks into the peer. Each is tested before it is called, because the widget can live on
  // after Forget, until its deferred deletion.
  std::function<void(QMouseEvent&, bool doubleClick)> onPress;
  std::function<void(QMouseEvent&)> onDrag;
  std::function<void()> onLayout;

  void Forget() {
    onPress = nullptr;
    onDrag = nullptr;
    onLayout = nullptr;
  }
  // Makes the protected updateGeometries reachable for the peer. It ends in onLayout, so the cell
  // editor is placed again too.
  void Relayout() { updateGeometries(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (onPress) onPress(*event, false);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (onPress) onPress(*event, true);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Moves without the left button held are dropped, so onDrag does not have to check the
    // buttons.
    if (onDrag && (event->buttons() & Qt::LeftButton)) onDrag(*event);
  }
  void mouseReleaseEvent(QMouseEvent*) override {}
  // Ignoring the event keeps Qt's item view from moving its own current index; the peer handles
  // keys in HandleKey.
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  void focusInEvent(QFocusEvent* event) override {
    // Goes past QAbstractItemView to the scroll area on purpose: the item view's handler would
    // pick a current index when it has none. The repaint is needed because PaintCell draws the
    // current cell differently with and without the focus.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
  }
  void scrollContentsBy(int dx, int dy) override {
    // The base call comes first, so that onLayout places the editor by the cell's position after
    // the scroll.
    QTableView::scrollContentsBy(dx, dy);
    if (onLayout) onLayout();
  }
  void updateGeometries() override {
    QTableView::updateGeometries();
    if (onLayout) onLayout();
  }
};

class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(std::function<void(QPainter&, const QRect&, const QModelIndex&)> paint,
                        QObject* parent)
      : QStyledItemDelegate(parent), paint_(std::move(paint)) {}
  void Forget() { paint_ = nullptr; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Draws everything through the peer; Qt's own text, selection and focus drawing for items is
    // not used.
    if (paint_) paint_(*painter, option.rect, index);
  }

 private:
  std::function<void(QPainter&, const QRect&, const QModelIndex&)> paint_;
};

// What the grid looks like, apart from its cells and sizes.
struct GridLook {
  int defaultColWidth;
  int defaultRowHeight;
  int gridLineWidth;
  forms::GridOptions options;
  forms::ScrollStyle scrollBars;
  forms::Color fixedColor;
  bool operator==(const GridLook&) const = default;
};

class StringGridPeer : public ControlPeer {
 public:
  StringGridPeer(QtBackEnd& backEnd, forms::StringGrid& grid)
      : ControlPeer(backEnd, grid, new GridView(ParentContainer(backEnd, grid))),
        model_(new GridModel(this)),
        editor_(new QLineEdit(View()->viewport())) {
    GridView* view = View();
    auto paintHeader = [this](Qt::Orientation o) {
      return [this, o](QPainter& p, const QRect& rect, int section) {
        PaintHeader(p, rect, o, section);
      };
    };
    hHeader_ = new GridHeader(Qt::Horizontal, paintHeader(Qt::Horizontal), view);
    vHeader_ = new GridHeader(Qt::Vertical, paintHeader(Qt::Vertical), view);
    view->setHorizontalHeader(hHeader_);
    view->setVerticalHeader(vHeader_);
    delegate_ = new GridDelegate(
        [this](QPainter& p, const QRect& rect, const QModelIndex& index) {
          const auto [col, row] = NeutralCell(index);
          PaintCell(p, rect, col, row);
        },
        view);
    view->setItemDelegate(delegate_);
    // Grid and shape are set before the view gets the model, so the view starts with the right
    // number of sections.
    model_->Attach(&grid);
    model_->Refresh();
    view->setModel(model_);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setFocusPolicy(Qt::StrongFocus);
    view->onPress = [this](QMouseEvent& e, bool dbl) { MousePressed(e, dbl); };
    view->onDrag = [this](QMouseEvent& e) { MouseDragged(e); };
    view->onLayout = [this] { PlaceEditor(); };
    // QTableView offers no access to its corner button, so it is looked up among the children.
    // Every later use checks for null.
    corner_ = view->findChild<QAbstractButton*>();
    if (corner_) corner_->installEventFilter(this);
    Watch(view->viewport());

    editor_->setFrame(false);
    // Clicks pass through the editor to the viewport below, so MousePressed handles a click on the
    // edited cell like one on any other cell.
    editor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    editor_->setFocusPolicy(Qt::StrongFocus);
    editor_->setContextMenuPolicy(Qt::NoContextMenu);
    editor_->setDragEnabled(false);
    editor_->setAcceptDrops(false);
    editor_->hide();
    Watch(editor_);

    connect(hHeader_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
      // SyncSizes resizes sections too, and those signals are no action of the user. The flag
      // keeps them from coming back as UserResizeColumn.
      if (settingSizes_ || !component_) return;
      // The program decides: its width is put back when it refuses this one.
      sizesDirty_ = true;
      // The section is a model column: with one header column, section 0 is grid column 1. Marking
      // the sizes dirty before Act lets a sync that runs inside it write the grid's own width
      // back.
      Act([&] { Grid().UserResizeColumn(section + model_->HeaderCols(), size); });
    });
  }

  // Needed as well as Detach, for a peer that goes while its component stays. Running Forget twice
  // does no harm.
  ~StringGridPeer() override { Forget(); }

  // While the cell editor is open the keyboard belongs to it, so the editor is the focus widget
  // then, and the view otherwise.
  QWidget* FocusWidget() const override {
    if (component_ && Grid().EditorMode() && editor_) return editor_;
    return widget_;
  }

  // Cell and shape changes are queued for FlushCells, so a loop that fills the grid costs one
  // update. A move of the current cell, the editor and the sizes are handled at once.
  void Apply(forms::Change what) override {
    if (!component_ || !widget_) return;
    switch (what) {
      case forms::Change::GridCells:
        allCellsDirty_ = true;
        back_.GridCellsDirty(*this);
        return;
      case forms::Change::GridSize:
        // Rows and columns often change together: the model takes the new
        // shape once, at the end of the event.
        allCellsDirty_ = true;
        back_.GridCellsDirty(*this);
        return;
      case forms::Change::GridCurrent:
        View()->viewport()->update();
        // If a new shape is still waiting, the current cell may lie outside the model's old one;
        // ShowCurrent then finds no index and does not scroll. FlushCells calls it again after
        // Refresh.
        ShowCurrent();
        return;
      case forms::Change::GridEditor: SyncEditor(); return;
      case forms::Change::GridSizes:
        sizesDirty_ = true;
        Sync();
        return;
      default:
        Sync();
        View()->viewport()->update();
        return;
    }
  }

  void CellChanged(int col, int row) override {
    if (!allCellsDirty_) {
      // Up to 64 changes are kept one by one, and a cell changed twice counts twice. The 65th
      // drops the list and marks the whole grid, which bounds both the memory and the number of
      // signals when many cells change.
      if (dirtyCells_.size() < kMaxSingleCells) {
        dirtyCells_.emplace_back(col, row);
      } else {
        allCellsDirty_ = true;
        dirtyCells_.clear();
      }
    }
    back_.GridCellsDirty(*this);
  }

  void FlushCells() override {
    if (!component_ || !widget_) return;
    // Refresh comes first, because the cell signals below are checked against the model's shape.
    // It also uses up the news: a Refresh in SyncOwn would now report no change, so the sizes have
    // to be marked dirty here for new rows and columns to get theirs.
    if (model_->Refresh()) {
      sizesDirty_ = true;
      Sync();
      ShowCurrent();
    }
    if (allCellsDirty_) {
      model_->AllCellsChanged();
      if (corner_) corner_->update();
    } else {
      for (const auto& [col, row] : dirtyCells_) {
        model_->CellChanged(col, row);
        // The corner is not reached by any signal of the model, so it is updated by hand.
        if (col == 0 && row == 0 && corner_) corner_->update();
      }
    }
    allCellsDirty_ = false;
    dirtyCells_.clear();
  }

  void Detach() override {
    // Forget reaches the view through widget_, so it runs before the base class detaches.
    Forget();
    ControlPeer::Detach();
  }

 protected:
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }
  // The delegate fills the cells itself, with the base or highlight colour.
  bool FillsBackground() const override { return false; }

  // The order matters. Refresh and SyncGridLook may both mark the sizes dirty, so they come before
  // SyncSizes, which loops over the refreshed sections. The editor comes last, since its place
  // depends on sizes and headers.
  void SyncOwn() override {
    if (model_->Refresh()) sizesDirty_ = true;
    SyncGridLook();
    SyncHeaderBackground();
    if (sizesDirty_) SyncSizes();
    SyncHeaders();
    SyncEditor();
  }

  bool HandleKey(QKeyEvent& event) override {
    if (Navigate(event)) return true;
    // Reported as handled, so Delete and Insert have no effect here and do not go on to
    // ControlPeer::HandleKey.
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Insert) return true;
    return ControlPeer::HandleKey(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Cell (0, 0) is painted in place of Qt's corner button; returning true keeps the button from
    // painting over it.
    if (component_ && watched == corner_ && event->type() == QEvent::Paint) {
      QPainter painter(corner_);
      painter.setFont(View()->font());
      const QRect rect = corner_->rect();
      PaintFixed(painter, QRect(rect.left(), rect.top(), rect.width(), rect.height()),
                 ToQString(Grid().Cells(0, 0)), true);
      return true;
    }
    // The editor's focus counts as the grid's in GridFocused, so the cells need a repaint when it
    // changes. update() merely queues the paint, which therefore sees the new state, and the event
    // still goes on to the base class.
    if (component_ && watched == editor_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
      View()->viewport()->update();
    }
    return ControlPeer::eventFilter(watched, event);
  }

 private:
  static constexpr size_t kMaxSingleCells = 64;

  GridView* View() const { return static_cast<GridView*>(widget_.data()); }
  forms::StringGrid& Grid() const { return *static_cast<forms::StringGrid*>(component_); }

  // Cuts the links from the Qt objects back to this peer. The widgets are freed later through
  // deleteLater and may still be asked to paint or lay out meanwhile. The null checks cover
  // widgets that have already gone.
  void Forget() {
    if (auto* view = View()) view->Forget();
    if (hHeader_) hHeader_->Forget();
    if (vHeader_) vHeader_->Forget();
    if (delegate_) delegate_->Forget();
    if (corner_) corner_->removeEventFilter(this);
    model_->Attach(nullptr);
  }

  std::pair<int, int> NeutralCell(const QModelIndex& index) const {
    return {index.column() + model_->HeaderCols(), index.row() + model_->HeaderRows()};
  }

  // Gives an invalid index for a cell that is no model cell: with one header row, grid row 0
  // becomes model row -1. Callers test isValid before using it.
  QModelIndex ModelIndex(int col, int row) const {
    return model_->index(row - model_->HeaderRows(), col - model_->HeaderCols());
  }

  bool GridFocused() const { return View()->hasFocus() || (editor_ && editor_->hasFocus()); }

  // --- drawing

  void PaintHeader(QPainter& painter, const QRect& rect, Qt::Orientation orientation, int section) {
    if (!component_) return;
    const forms::StringGrid& grid = Grid();
    const QString text = orientation == Qt::Horizontal
                             ? ToQString(grid.Cells(section + model_->HeaderCols(), 0))
                             : ToQString(grid.Cells(0, section + model_->HeaderRows()));
    PaintFixed(painter, rect, text, true);
  }

  // A fixed cell: the fixed colour with a raised edge, its lines, its text.
  void PaintFixed(QPainter& painter, const QRect& rect, const QString& text, bool withLines) {
    const forms::StringGrid& grid = Grid();
    painter.save();
    // Keeps a text longer than the cell out of its neighbours.
    painter.setClipRect(rect);
    painter.fillRect(rect, ToQColor(grid.FixedColor));
    painter.setPen(QColor(Qt::white));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (withLines && grid.GridLineWidth > 0) {
      painter.setPen(QColor(0x69, 0x69, 0x69));
      if (grid.HasOption(forms::goFixedVertLine))
        painter.drawLine(rect.topRight(), rect.bottomRight());
      if (grid.HasOption(forms::goFixedHorzLine))
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    painter.setPen(ToQColor(grid.EffectiveFont().Color));
    // Two pixels in, and up to the cell's edge (a header's rect holds its
    // line too), as the classic grid draws it.
    painter.drawText(rect.adjusted(2, 2, withLines ? -1 : 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
  }

  // A cell of the model: fixed, selected, current or plain.
  void PaintCell(QPainter& painter, const QRect& rect, int col, int row) {
    if (!component_) return;
    const forms::StringGrid& grid = Grid();
    const QString text = ToQString(grid.Cells(col, row));
    if (grid.IsFixed(col, row)) {
      PaintFixed(painter, rect, text, false);
      return;
    }
    const forms::GridRect selection = grid.Selection();
    const bool rowSelect = grid.HasOption(forms::goRowSelect);
    const bool selected = row >= selection.Top && row <= selection.Bottom &&
                          (rowSelect || (col >= selection.Left && col <= selection.Right));
    const bool current = col == grid.Col() && row == grid.Row();
    // With row selection the current cell is highlighted along with its row, so it is treated as
    // if goDrawFocusSelected were set.
    const bool focusSelected = grid.HasOption(forms::goDrawFocusSelected) || rowSelect;
    const bool focused = GridFocused();
    // The focused current cell is drawn plain with a focus frame, as the
    // classic grid draws it; without the focus it shows as selected.
    const bool highlight = selected && !(current && focused && !focusSelected);
    const QPalette palette = View()->palette();
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, palette.color(highlight ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette.color(highlight ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(View()->font());
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text);
    if (current && focused && !focusSelected) {
      QStyleOptionFocusRect option;
      option.initFrom(View());
      option.rect = rect.adjusted(0, 0, -1, -1);
      option.backgroundColor = palette.color(QPalette::Base);
      View()->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, View());
    }
    painter.restore();
  }

  // --- syncing

  void SyncGridLook() {
    const forms::StringGrid& grid = Grid();
    const GridLook look{grid.DefaultColWidth, grid.DefaultRowHeight, grid.GridLineWidth,
                        grid.Options(),       grid.ScrollBars,       grid.FixedColor};
    if (look_ == look) return;
    // Of all the look's properties just the two defaults affect section sizes, so a new colour or
    // option does not cause a pass over all rows and columns. look_ is empty on the first sync,
    // which applies everything.
    if (!look_ || look_->defaultColWidth != look.defaultColWidth ||
        look_->defaultRowHeight != look.defaultRowHeight) {
      sizesDirty_ = true;
    }
    look_ = look;
    GridView* view = View();
    view->setShowGrid(look.gridLineWidth > 0 &&
                      (grid.HasOption(forms::goVertLine) || grid.HasOption(forms::goHorzLine)));
    const bool horizontal =
        look.scrollBars == forms::ssHorizontal || look.scrollBars == forms::ssBoth;
    const bool vertical = look.scrollBars == forms::ssVertical || look.scrollBars == forms::ssBoth;
    view->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    hHeader_->setSectionResizeMode(grid.HasOption(forms::goColSizing) ? QHeaderView::Interactive
                                                                      : QHeaderView::Fixed);
    vHeader_->setSectionResizeMode(QHeaderView::Fixed);
    view->viewport()->update();
    hHeader_->viewport()->update();
    vHeader_->viewport()->update();
    if (corner_) corner_->update();
  }

  // Past the last section the headers show the grid's colour, as the area
  // of the grid that no cell covers does.
  void SyncHeaderBackground() {
    const QColor colour = View()->palette().color(QPalette::Base);
    for (QHeaderView* header :
         {static_cast<QHeaderView*>(hHeader_), static_cast<QHeaderView*>(vHeader_)}) {
      // Syncs are frequent, and setting a palette makes the header repaint, so a header that
      // already has the colour is left alone.
      if (header->palette().color(QPalette::Window) == colour &&
          header->palette().color(QPalette::Button) == colour) {
        continue;
      }
      QPalette palette = header->palette();
      palette.setColor(QPalette::Window, colour);
      palette.setColor(QPalette::Button, colour);
      palette.setColor(QPalette::Base, colour);
      header->setPalette(palette);
      header->viewport()->setAutoFillBackground(true);
    }
  }

  void SyncSizes() {
    const forms::StringGrid& grid = Grid();
    settingSizes_ = true;
    // The defaults go first, because setting them can resize existing sections; the loops below
    // then put back the sizes that differ. The floor of 1 applies to the defaults, while a single
    // column or row may be 0 wide or high.
    hHeader_->setDefaultSectionSize(std::max(grid.DefaultColWidth, 1));
    vHeader_->setDefaultSectionSize(std::max(grid.DefaultRowHeight, 1));
    const int cols = model_->columnCount({});
    const int rows = model_->rowCount({});
    for (int c = 0; c < cols; ++c) {
      // Column 0's width is not set here when it is a header: with one header column, section 0
      // takes ColWidths(1), and SyncHeaders uses ColWidths(0) as the header's extent.
      const int width = std::max(grid.ColWidths(c + model_->HeaderCols()), 0);
      if (hHeader_->sectionSize(c) != width) hHeader_->resizeSection(c, width);
    }
    for (int r = 0; r < rows; ++r) {
      const int height = std::max(grid.RowHeights(r + model_->HeaderRows()), 0);
      if (vHeader_->sectionSize(r) != height) vHeader_->resizeSection(r, height);
    }
    settingSizes_ = false;
    sizesDirty_ = false;
  }

  void SyncHeaders() {
    const forms::StringGrid& grid = Grid();
    const bool rowHeader = model_->HeaderRows() > 0;
    const bool colHeader = model_->HeaderCols() > 0;
    const int height = rowHeader ? std::max(grid.RowHeights(0), 1) : 0;
    const int width = colHeader ? std::max(grid.ColWidths(0), 1) : 0;
    bool relayout = false;
    // True when the state is wrong either way: hidden though a fixed row exists, or shown though
    // there is none.
    if (hHeader_->isHidden() == rowHeader) {
      hHeader_->setVisible(rowHeader);
      relayout = true;
    }
    if (vHeader_->isHidden() == colHeader) {
      vHeader_->setVisible(colHeader);
      relayout = true;
    }
    if (hHeader_->extent != height) {
      hHeader_->extent = height;
      relayout = true;
    }
    if (vHeader_->extent != width) {
      vHeader_->extent = width;
      relayout = true;
    }
    if (relayout) View()->Relayout();
  }

  void SyncEditor() {
    const forms::StringGrid& grid = Grid();
    if (!grid.EditorMode()) {
      if (!editorShown_) return;
      editorShown_ = false;
      // Read before hide(), since a hidden widget loses the focus. Handing it to the view keeps
      // the keyboard in the grid after editing.
      const bool hadFocus = editor_->hasFocus();
      editor_->hide();
      if (hadFocus) View()->setFocus(Qt::OtherFocusReason);
      return;
    }
    const QString text = ToQString(grid.EditorText());
    if (!editorShown_) {
      editorShown_ = true;
      editorTyped_ = false;
      editor_->setFont(View()->font());
      editor_->setPalette(View()->palette());
    } else if (text != editor_->text()) {
      editorTyped_ = true;
    }
    if (editor_->text() != text) editor_->setText(text);
    // Opening selects the whole text, so the first key replaces it; typing
    // leaves the caret after what was typed.
    if (editorTyped_) {
      editor_->deselect();
      editor_->end(false);
    } else {
      editor_->selectAll();
    }
    PlaceEditor();
    if (grid.Focused() && !editor_->hasFocus()) editor_->setFocus(Qt::OtherFocusReason);
  }

  // Runs on each layout and scroll through onLayout, and so may be called with no editor open. If
  // the current cell is not in the model, the line is hidden while editorShown_ stays true, and a
  // later call shows it again.
  void PlaceEditor() {
    if (!component_ || !editorShown_ || !editor_) return;
    const QModelIndex index = ModelIndex(Grid().Col(), Grid().Row());
    if (!index.isValid()) {
      editor_->hide();
      return;
    }
    QRect rect = View()->visualRect(index);
    // Leaves the grid lines at the right and bottom of the cell visible.
    if (View()->showGrid()) rect.adjust(0, 0, -1, -1);
    if (editor_->geometry() != rect) editor_->setGeometry(rect);
    if (editor_->isHidden()) editor_->show();
  }

  void ShowCurrent() {
    const QModelIndex index = ModelIndex(Grid().Col(), Grid().Row());
    if (index.isValid()) View()->scrollTo(index);
    PlaceEditor();
  }

  // --- input

  void MousePressed(QMouseEvent& event, bool doubleClick) {
    if (!component_ || event.button() != Qt::LeftButton) return;
    const bool hadFocus = GridFocused();
    const QModelIndex index = View()->indexAt(event.position().toPoint());
    if (!index.isValid()) return;
    const std::pair<int, int> cell = NeutralCell(index);
    const int col = cell.first;
    const int row = cell.second;
    forms::StringGrid& grid = Grid();
    if (grid.IsFixed(col, row)) return;
    // Read before Act, because UserSelectCell can move the current cell. With (1, 3) current, a
    // single click on (2, 3) just selects it; the next click finds it current and may open the
    // editor.
    const bool wasCurrent = col == grid.Col() && row == grid.Row();
    dragCell_ = std::make_pair(col, row);
    Act([&] { grid.UserSelectCell(col, row); });
    // The program's handlers ran inside Act and may have destroyed the grid, so the reference must
    // not be used before this check.
    if (!component_) return;
    // A second click on the focused current cell, or a double click, opens the
    // cell editor where editing is allowed, as the classic grid does.
    const bool opens = (wasCurrent && hadFocus) || doubleClick;
    // Col and Row are compared again because the selection may not have ended up on the clicked
    // cell; the editor would then open on another one.
    if (opens && grid.HasOption(forms::goEditing) && !grid.EditorMode() &&
        grid.AcceptsUserInput() && grid.Col() == col && grid.Row() == row) {
      Act([&] { grid.App()->Dispatch([&] { grid.SetEditorMode(true); }); });
    }
  }

  void MouseDragged(QMouseEvent& event) {
    if (!component_ || !dragCell_) return;
    forms::StringGrid& grid = Grid();
    if (!grid.HasOption(forms::goRangeSelect) || !grid.AcceptsUserInput()) return;
    const QModelIndex index = View()->indexAt(event.position().toPoint());
    if (!index.isValid()) return;
    const auto cell = NeutralCell(index);
    // dragCell_ holds the last cell the drag reached, so moving the mouse within one cell does not
    // set the selection again and again.
    if (grid.IsFixed(cell.first, cell.second) || cell == *dragCell_) return;
    dragCell_ = cell;
    // Dragging moves the selection's far corner; the current cell stays.
    Act([&] {
      grid.App()->Dispatch([&] {
        grid.SetSelection(forms::GridRect{cell.first, cell.second, grid.Col(), grid.Row()});
      });
    });
  }

  // Arrow and page keys move the current cell as a click would.
  bool Navigate(QKeyEvent& event) {
    forms::StringGrid& grid = Grid();
    const bool editing = grid.EditorMode();
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const int firstCol = grid.FixedCols();
    const int firstRow = grid.FixedRows();
    const int lastCol = grid.ColCount() - 1;
    const int lastRow = grid.RowCount() - 1;
    // One row less than fits, so a row of the old page stays in view: a viewport 240 high with
    // rows of 24 gives a step of 9. The inner max avoids a division by zero, the outer one makes a
    // very low grid still move by a row.
    const int page =
        std::max(View()->viewport()->height() / std::max(grid.DefaultRowHeight, 1) - 1, 1);
    int col = grid.Col();
    int row = grid.Row();
    switch (event.key()) {
      case Qt::Key_Up: --row; break;
      case Qt::Key_Down: ++row; break;
      case Qt::Key_PageUp: row -= page; break;
      case Qt::Key_PageDown: row += page; break;
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
        // In the cell editor these keys would move its caret: the caret
        // stays after the typed text, so they do nothing there.
        if (editing) return true;
        if (event.key() == Qt::Key_Left) --col;
        if (event.key() == Qt::Key_Right) ++col;
        if (event.key() == Qt::Key_Home) {
          col = firstCol;
          if (ctrl) row = firstRow;
        }
        if (event.key() == Qt::Key_End) {
          col = lastCol;
          if (ctrl) row = lastRow;
        }
        break;
      default: return false;
    }
    // std::clamp needs a lower bound that is not above the upper one. With 1 fixed row and 1 row
    // in all, lastRow is 0 and firstRow 1, so the upper bound is raised to 1.
    col = std::clamp(col, firstCol, std::max(firstCol, lastCol));
    row = std::clamp(row, firstRow, std::max(firstRow, lastRow));
    if (col != grid.Col() || row != grid.Row()) Act([&] { grid.UserSelectCell(col, row); });
    return true;
  }

  // A plain pointer, because the model is the peer's child; the objects below belong to the view
  // and can go before the peer, hence QPointer.
  GridModel* model_;
  QPointer<GridHeader> hHeader_;
  QPointer<GridHeader> vHeader_;
  QPointer<GridDelegate> delegate_;
  QPointer<QLineEdit> editor_;
  QPointer<QAbstractButton> corner_;
  std::optional<GridLook> look_;
  // Starts true so that the first sync gives all sections their sizes.
  bool sizesDirty_ = true;
  bool settingSizes_ = false;
  bool allCellsDirty_ = false;
  // In grid coordinates, so a change of the header row or column before the flush does not make
  // the entries point to other cells.
  std::vector<std::pair<int, int>> dirtyCells_;
  bool editorShown_ = false;
  bool editorTyped_ = false;
  std::optional<std::pair<int, int>> dragCell_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeStringGridPeer(QtBackEnd& backEnd, forms::StringGrid& grid) {
  return std::make_unique<StringGridPeer>(backEnd, grid);
}

}  // namespace korv::qt
