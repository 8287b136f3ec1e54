// The screen readers' view of a CellGrid: a table whose children are its
// column headers and then its cells, each cell focusable unless empty and
// named by what the window says of it, whole: no description follows it, so
// that a reader does not say the day twice.
#pragma once

class QAccessibleInterface;

namespace sovaki::toolkit {

class CellGrid;

QAccessibleInterface* NewCellGridAccessible(CellGrid* grid);

}  // namespace sovaki::toolkit
