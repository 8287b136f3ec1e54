// One day of a month grid together with its place in the grid.
#pragma once

#include "calendar/calendar.h"

namespace sovaki::cli {

struct GridDay {
  const GridCell* Cell;
  int Row;     // 0..6
  int Column;  // 0..5, the day label
};

// The cell that holds `day` of the grid's month (1..DaysInMonth).
GridDay FindDay(const MonthGrid& grid, int day);

// "2026-12-20"
std::string IsoDate(int year, int month, int day);

}  // namespace sovaki::cli
