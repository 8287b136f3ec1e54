/*
 * Answers screen readers' questions about a CellGrid with three kinds of object: the table, its
 * headers and its cells. The headers are registered with QAccessible when the table is built, a
 * cell only when cellAt is first asked for it; child, childAt and focusChild reach the cells
 * through cellAt. Names, frames and focus are read from the grid at each call. Only the ids are
 * kept, and those of the cells hold for one Generation of the grid.
 */
#include "toolkit/cell_grid_accessible.h"

#include <QAccessibleWidget>
#include <vector>

#include "toolkit/cell_grid.h"
#include "toolkit/twips.h"
#include "toolkit/widgetless_accessible.h"

namespace sovaki::toolkit {
namespace {

// The frame is in twips of the grid's parent, so the parent's corner, not the grid's, is added.
// Width and height come from converted edges, so that cells which touch in twips also touch in
// pixels.
QRect OnScreen(const CellGrid& grid, const Rect& frame) {
  const QWidget* parent = grid.parentWidget();
  const int left = TwipsToPixelsX(frame.Left);
  const int top = TwipsToPixelsY(frame.Top);
  const QRect local(left, top, TwipsToPixelsX(frame.Left + frame.Width) - left,
                    TwipsToPixelsY(frame.Top + frame.Height) - top);
  return local.translated(parent ? parent->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0));
}

// A header or a cell.
class GridItemAccessible : public WidgetlessAccessible<CellGrid>,
                           public QAccessibleTableCellInterface {
 public:
  GridItemAccessible(CellGrid* grid, int row, int column)
      : WidgetlessAccessible(grid), row_(row), column_(column) {}

  // The caller gets a void pointer, so the cast to the table cell base must come first: that base
  // lies at another address than the first one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  QAccessibleInterface* table() const override { return parent(); }

 protected:
  int row_;
  int column_;
};

class HeaderAccessible final : public GridItemAccessible {
 public:
  // Row -1 keeps a header apart from the cells, whose rows start at 0.
  HeaderAccessible(CellGrid* grid, int column) : GridItemAccessible(grid, -1, column) {}

  QString text(QAccessible::Text t) const override {
    if (!owner_ || t != QAccessible::Name) return {};
    return QString::fromStdString(owner_->ColumnHeader(column_));
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override { return {}; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
};

class CellAccessible final : public GridItemAccessible {
 public:
  CellAccessible(CellGrid* grid, int row, int column, QAccessibleInterface* header)
      : GridItemAccessible(grid, row, column), header_(header) {}

  QString text(QAccessible::Text t) const override {
    if (!owner_) return {};
    if (t == QAccessible::Name && owner_->CellName) {
      return QString::fromStdString(owner_->CellName(Index()));
    }
    return {};
  }
  QRect rect() const override {
    return owner_ && owner_->CellFrame ? OnScreen(*owner_, owner_->CellFrame(Index())) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // An empty name marks an empty cell, which is neither focusable nor focused even if Current()
  // names it.
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!owner_ || !owner_->CellName || owner_->CellName(Index()).empty()) return s;
    s.focusable = true;
    s.focused = owner_->hasFocus() && owner_->Current() == Index();
    return s;
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {header_}; }

 private:
  // Reads owner_ unchecked, so callers test it first. With 7 columns, row 2 and column 3 give 17.
  int Index() const { return row_ * owner_->Columns() + column_; }

  QAccessibleInterface* header_;
};

class CellGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit CellGridAccessible(CellGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
    for (int c = 0; c < grid->Columns(); ++c) {
      headers_.push_back(QAccessible::registerAccessibleInterface(new HeaderAccessible(grid, c)));
    }
  }

  ~CellGridAccessible() override {
    // The cells go first, since each holds a plain pointer to its header.
    DropCells();
    for (const QAccessible::Id id : headers_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(Grid().TableName());
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return columnCount() + Grid().Rows() * columnCount(); }
  // Headers take the first indexes, then the cells row by row. With 7 columns, 6 is the last
  // header and 24 is cell 17, at row 2, column 3. Without columns there are no children, so the
  // range check also guards the divisions.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (index < columnCount()) return QAccessible::accessibleInterface(headers_[index]);
    const int cell = index - columnCount();
    return cellAt(cell / columnCount(), cell % columnCount());
  }
  // Compares pointers one by one, and by way of child() makes cells on its path that no one had
  // asked for yet.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Starts behind the headers, whose rectangles are empty. The first cell in row order that
    // holds the screen point wins.
    for (int i = columnCount(); i < childCount(); ++i) {
      if (child(i)->rect().contains(x, y)) return child(i);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const CellGrid& grid = Grid();
    if (!grid.hasFocus() || grid.Current() < 0) return nullptr;
    // Goes through cellAt, so that a reader gets the same object here as from child().
    return cellAt(grid.Current() / columnCount(), grid.Current() % columnCount());
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // The range check comes first because row and column index the vectors below. The method is
  // const, so the cache it fills is mutable.
  QAccessibleInterface* cellAt(int row, int column) const override {
    const CellGrid& grid = Grid();
    if (row < 0 || row >= grid.Rows() || column < 0 || column >= columnCount()) return nullptr;
    // A renewed grid's cells are new objects to readers.
    if (generation_ != grid.Generation() || cells_.empty()) {
      // The empty() test catches the first call, when both generations may still be 0 but no slots
      // exist. Old ids are deleted before new slots replace them, or their objects would stay
      // registered.
      DropCells();
      cells_.assign(static_cast<std::size_t>(grid.Rows() * columnCount()), 0);
      generation_ = grid.Generation();
    }
    QAccessible::Id& id = cells_[static_cast<std::size_t>(row * columnCount() + column)];
    // 0 marks a cell not made yet. The reference into cells_ means that this assignment also
    // stores the id for later calls.
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new CellAccessible(const_cast<CellGrid*>(&grid), row, column,
                             QAccessible::accessibleInterface(headers_[column])));
    }
    return QAccessible::accessibleInterface(id);
  }
  // The grid has a current cell but no selection, so queries report nothing selected and requests
  // to select or unselect return false.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    return QString::fromStdString(Grid().ColumnHeader(column));
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Grid().Columns(); }
  int rowCount() const override { return Grid().Rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing to do: cellAt notices a renewal by comparing generations.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const CellGrid& Grid() const { return *static_cast<const CellGrid*>(widget()); }

  // Leaves cells_ empty, which makes the next cellAt for a cell in range lay out the slots anew.
  void DropCells() const {
    for (const QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
  }

  std::vector<QAccessible::Id> headers_;
  mutable std::vector<QAccessible::Id> cells_;
  mutable unsigned generation_ = 0;
};

}  // namespace

QAccessibleInterface* NewCellGridAccessible(CellGrid* grid) { return new CellGridAccessible(grid); }

}  // namespace sovaki::toolkit
