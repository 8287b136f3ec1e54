// Where a date sits in a month grid: the one way the window, its today's
// frame and sovaki-cal find a day's cell.
#pragma once

#include <cstddef>
#include <optional>

#include "calendar/calendar.h"

namespace sovaki {

// The index 0..41 (row * 6 + column) of the cell that shows `date`, or none
// when the grid is of another month or the month has no such day.
std::optional<std::size_t> CellIndexOf(const MonthGrid& grid, const CivilDate& date);

}  // namespace sovaki
