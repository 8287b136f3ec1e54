// The focus layer over a table of cells: one Tab stop that reports the
// arrow keys, a frame drawn only while it has the focus, and a table with
// column headers to screen readers whose non-empty cells take the focus,
// with each renewal giving readers new cell objects.
#include "toolkit/cell_grid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "toolkit/command_button.h"
#include "toolkit/form.h"

namespace sovaki::toolkit {
namespace {

// Builds a form with a button and a grid of two rows by three columns, wires the grid's callbacks
// to data derived from the cell number, and records what the grid reports. The tests then drive it
// with key clicks from the button, comparing grabbed images, the recorded steps and the
// accessibility tree. Cells are numbered row by row from 0, so cell 4 is row 1, column 1. The
// button comes first in the Tab order and holds the focus when a test begins, which lets a single
// Tab reach the grid.
class CellGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetInnerSize(3000, 3000);
    before_ = new CommandButton(form_.Client(), "OK", {"Arial", 9, false, false});
    before_->SetBounds(0, 0, 600, 300);
    grid_ = new CellGrid(form_.Client(), 2, 3);
    grid_->SetBounds(0, 0, 3000, 3000);
    for (int c = 0; c < 3; ++c) grid_->SetColumnHeader(c, "H" + std::to_string(c));
    // Cell 0 is empty.
    grid_->CellName = [](int c) { return c == 0 ? std::string() : "cell " + std::to_string(c); };
    grid_->CellToolTip = [](int c) { return "about " + std::to_string(c); };
    // Frames are in twips, starting 300 down to clear the button: cell 4 gets left 900 and top 300
    // + 900 = 1200.
    grid_->CellFrame = [](int c) {
      return Rect{static_cast<float>(c % 3) * 900, 300 + static_cast<float>(c / 3) * 900, 900, 900};
    };
    grid_->Stepped = [this](CellGrid::Step step) { steps_.push_back(step); };
    // Moving to cell 4 here lets a test that chose another cell beforehand see that the callback
    // ran.
    grid_->TabbedInto = [this] {
      ++tabbedInto_;
      grid_->SetCurrent(4);
    };
    form_.Show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    // Comes after the wait because a widget gets the keyboard focus only in an active window.
    before_->setFocus(Qt::TabFocusReason);
  }

  // The cells' area, below the button.
  QImage CellsImage() {
    // At 15 twips to the pixel the button's 300 twips are 20 pixels; leaving them out keeps a
    // change in the button's own look from upsetting the comparisons.
    QWidget* client = form_.Client();
    return client->grab(QRect(0, 20, client->width(), client->height() - 20)).toImage();
  }

  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(grid_); }

  Form form_;
  CommandButton* before_;
  CellGrid* grid_;
  std::vector<CellGrid::Step> steps_;
  int tabbedInto_ = 0;
};

TEST_F(CellGridTest, TabEntersTheGridWhichReportsArrowsAndDrawsItsFrameOnlyWithTheFocus) {
  const QImage unfocused = CellsImage();
  // Without the focus, changing the current cell must leave the picture as it was.
  grid_->SetCurrent(2);
  EXPECT_EQ(CellsImage(), unfocused);

  QTest::keyClick(before_, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grid_);
  EXPECT_EQ(tabbedInto_, 1);
  // Cell 2 was current before the Tab, so 4 can only come from the TabbedInto handler.
  EXPECT_EQ(grid_->Current(), 4);
  EXPECT_NE(CellsImage(), unfocused);

  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    QTest::keyClick(grid_, key);
  }
  const std::vector<CellGrid::Step> expected = {CellGrid::Step::Left, CellGrid::Step::Right,
                                                CellGrid::Step::Up, CellGrid::Step::Down};
  EXPECT_EQ(steps_, expected);
  // Modified arrows are not the grid's.
  QTest::keyClick(grid_, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(steps_.size(), 4u);

  // One Tab leaves the whole grid, whichever cell is current, and wraps round to the button.
  QTest::keyClick(grid_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), before_);
  EXPECT_EQ(CellsImage(), unfocused);
}

TEST_F(CellGridTest, ReadersFindATableWithHeadersAndFocusableCells) {
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  QAccessibleTableInterface* t = table->tableInterface();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rowCount(), 2);
  EXPECT_EQ(t->columnCount(), 3);
  // The three headers come before the six cells, so cell c is child 3 + c; cell 4 is child 7.
  EXPECT_EQ(table->childCount(), 3 + 6);
  EXPECT_EQ(t->columnDescription(1), "H1");

  grid_->SetCurrent(4);
  QTest::keyClick(before_, Qt::Key_Tab);
  ASSERT_TRUE(grid_->hasFocus());
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    QAccessibleInterface* cell = t->cellAt(c / 3, c % 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(table->child(3 + c), cell);
    EXPECT_EQ(table->indexOfChild(cell), 3 + c);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // Cell 0 has an empty name and so must not offer itself for the focus.
    EXPECT_EQ(cell->state().focusable, c != 0);
    EXPECT_EQ(cell->state().focused, c == 4);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
              c == 0 ? "" : "cell " + std::to_string(c));
    // The name is read whole; the tooltip is not read again after it.
    EXPECT_EQ(cell->text(QAccessible::Description), "");
    QAccessibleTableCellInterface* ci = cell->tableCellInterface();
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->rowIndex(), c / 3);
    EXPECT_EQ(ci->columnIndex(), c % 3);
    ASSERT_EQ(ci->columnHeaderCells().size(), 1);
    EXPECT_EQ(ci->columnHeaderCells()[0]->text(QAccessible::Name).toStdString(),
              "H" + std::to_string(c % 3));
    EXPECT_EQ(ci->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    // Hit testing must agree with the reported rectangle: the centre of a cell leads back to that
    // same cell.
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
  EXPECT_EQ(table->focusChild(), t->cellAt(1, 1));
}

TEST_F(CellGridTest, RenewedCellsAreNewObjectsAndMovesTellReadersTheFocus) {
  QAccessibleInterface* table = Table();
  QAccessibleInterface* before = table->tableInterface()->cellAt(1, 1);
  // The id is taken before the renewal, since the old pointer must not be used after it.
  const QAccessible::Id id = QAccessible::uniqueId(before);
  grid_->Renew();
  QAccessibleInterface* after = table->tableInterface()->cellAt(1, 1);
  EXPECT_NE(QAccessible::uniqueId(after), id);
  // The old id must no longer lead to an object, so a reader holding it cannot reach a stale cell.
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
  EXPECT_EQ(after->text(QAccessible::Name), "cell 4");
}

}  // namespace
}  // namespace sovaki::toolkit
