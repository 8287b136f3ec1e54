// A table of cells that the window draws with labels of its own, made
// reachable from the keyboard: a transparent layer over the cells that takes
// the focus for the whole table (one Tab stop), draws a dashed frame round
// the current cell while it has the focus, and reports the arrow keys. Enter
// or Space shows the current cell's description as a tooltip beside it.
// Screen readers find a table with column headers whose cells take the
// focus one by one. What the cells say and where they stand the window
// tells when asked, so that nothing is computed while no one asks.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace sovaki::toolkit {

class CellGrid final : public QWidget, public Control {
  Q_OBJECT

 public:
  enum class Step { Left, Right, Up, Down };

  CellGrid(QWidget* parent, int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // What a screen reader says of the table as the focus enters it; kept
  // without telling readers, which hear it on entering.
  void SetTableName(const std::string& name) { tableName_ = name; }
  const std::string& TableName() const { return tableName_; }

  void SetColumnHeader(int column, const std::string& name);
  const std::string& ColumnHeader(int column) const { return headers_[column]; }

  // Cells are numbered row * Columns() + column. A cell's name is what a
  // screen reader reads for it, whole, empty for an empty cell, which cannot
  // be current; its tooltip what Enter shows; its frame the rectangle the
  // focus frame is drawn along, in twips of the parent.
  std::function<std::string(int cell)> CellName;
  std::function<std::string(int cell)> CellToolTip;
  std::function<Rect(int cell)> CellFrame;

  // The cell the focus frame marks, -1 for none. Setting it while the grid
  // has the focus makes screen readers read the cell.
  int Current() const { return current_; }
  void SetCurrent(int cell);

  // The cells now say other things (another month): screen readers take
  // each as a new object, so that the current cell is read again even where
  // its place stays the same. Redraws the frame, which may have moved.
  void Renew();
  // Counts the renewals, for the accessible cells to know they are stale.
  unsigned Generation() const { return generation_; }

  std::function<void(Step)> Stepped;
  // The grid got the focus by Tab or Shift+Tab.
  std::function<void()> TabbedInto;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRect FramePixels(int cell) const;
  void ShowCurrentToolTip();
  // Tells screen readers the current cell has the focus, after Qt has told
  // them the grid has (which comes after focusInEvent).
  void AnnounceCurrentLater();

  int rows_;
  int columns_;
  std::string tableName_;
  std::vector<std::string> headers_;
  int current_ = -1;
  unsigned generation_ = 0;
  bool announcePending_ = false;
};

}  // namespace sovaki::toolkit
