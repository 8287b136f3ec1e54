/*
 * Draws a keyboard frame around the current cell of a grid whose contents lie beneath it, and
 * tells screen readers which cell that is. The owner supplies callbacks for a cell's place and
 * tooltip and for steps. An arrow key only reports its step; the frame moves when SetCurrent is
 * called. Cells are numbered row by row, and a negative number means there is no current cell.
 */
#include "toolkit/cell_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "toolkit/accessibility.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {

CellGrid::CellGrid(QWidget* parent, int rows, int columns)
    : QWidget(parent),
      Control(static_cast<QWidget&>(*this)),
      rows_(rows),
      columns_(columns),
      headers_(static_cast<std::size_t>(columns)) {
  InstallAccessibleInterfaces();
  // The labels beneath keep the pointer and their hover texts.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
}

// The column must lie from 0 to one less than the constructor's count.
void CellGrid::SetColumnHeader(int column, const std::string& name) {
  headers_[static_cast<std::size_t>(column)] = name;
}

void CellGrid::SetCurrent(int cell) {
  if (current_ == cell) return;
  current_ = cell;
  // Without focus the number is only kept; focusInEvent draws and announces it later.
  if (!hasFocus()) return;
  update();
  AnnounceCurrentLater();
}

// Announces the same cell again, which SetCurrent would skip.
void CellGrid::Renew() {
  ++generation_;
  if (!hasFocus()) return;
  update();
  AnnounceCurrentLater();
}

QRect CellGrid::FramePixels(int cell) const {
  const Rect frame = CellFrame(cell);
  const int left = TwipsToPixelsX(frame.Left);
  const int top = TwipsToPixelsY(frame.Top);
  // Both edges are converted and then subtracted, so cells sharing an edge in twips share it in
  // pixels. The frame comes in the parent's coordinates, hence the shift by pos().
  return QRect(left, top, TwipsToPixelsX(frame.Left + frame.Width) - left,
               TwipsToPixelsY(frame.Top + frame.Height) - top)
      .translated(-pos());
}

void CellGrid::paintEvent(QPaintEvent*) {
  // Seen only while the keyboard works in the grid: the window looks as it
  // always did until then.
  if (!hasFocus() || current_ < 0 || !CellFrame) return;
  QPainter painter(this);
  const QColor ink = palette().color(QPalette::WindowText);
  QPen pen(ink, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is 2 wide and centred on its path, so an inset of 1 keeps it inside the cell.
  painter.drawRect(QRectF(FramePixels(current_)).adjusted(1, 1, -1, -1));
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
  // Arrows on the keypad carry KeypadModifier and still count as plain.
  if (event->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      if (Stepped) Stepped(Step::Left);
      return;
    case Qt::Key_Right:
      if (Stepped) Stepped(Step::Right);
      return;
    case Qt::Key_Up:
      if (Stepped) Stepped(Step::Up);
      return;
    case Qt::Key_Down:
      if (Stepped) Stepped(Step::Down);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      ShowCurrentToolTip();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void CellGrid::ShowCurrentToolTip() {
  if (current_ < 0 || !CellToolTip || !CellFrame) return;
  const QRect frame = FramePixels(current_);
  // Beside the cell, not over it: the day stays in sight.
  QToolTip::showText(mapToGlobal(frame.topRight() + QPoint(4, 0)),
                     QString::fromStdString(CellToolTip(current_)), this, frame);
}

void CellGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  // Runs before the announcement, so a cell chosen here is the one announced.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && TabbedInto) {
    TabbedInto();
  }
  update();
  AnnounceCurrentLater();
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// Several changes before the timer fires give one announcement, of the cell current by then.
void CellGrid::AnnounceCurrentLater() {
  // No interface is built for a reader that does not listen.
  if (announcePending_ || !QAccessible::isActive()) return;
  announcePending_ = true;
  QTimer::singleShot(0, this, [this] {
    announcePending_ = false;
    if (!hasFocus() || current_ < 0) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (table == nullptr || table->tableInterface() == nullptr) return;
    QAccessibleInterface* cell =
        table->tableInterface()->cellAt(current_ / columns_, current_ % columns_);
    if (cell == nullptr) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  });
}

}  // namespace sovaki::toolkit
