/*
 * Finds a day's cell in a month grid, keeps the grid last made, and formats dates.
 */
#include "cli/day_of_grid.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "calendar/grid_lookup.h"

namespace sovaki::cli {

GridDay FindDay(const MonthGrid& grid, int day) {
  if (const std::optional<std::size_t> i = CellIndexOf(grid, {grid.Year, grid.Month, day})) {
    // Cells run row by row, six to a row: index 8 is row 1, column 2. The pointer is good only as
    // long as the grid.
    return {&grid.Cells[*i], static_cast<int>(*i / 6), static_cast<int>(*i % 6)};
  }
  throw std::out_of_range("day " + std::to_string(day) + " is not in the month");
}

// A call for another month replaces the grid, so references from earlier calls must no longer be
// used.
const MonthGrid& MonthGridCache::Of(int year, int month) {
  if (!grid_ || grid_->Year != year || grid_->Month != month) {
    grid_ = ComputeMonthGrid(year, month, weekdayMode_);
  }
  return *grid_;
}

std::string IsoDate(int year, int month, int day, IsoForm form) {
  char text[32];
  std::snprintf(text, sizeof text, form == IsoForm::kBasic ? "%04d%02d%02d" : "%04d-%02d-%02d",
                year, month, day);
  return text;
}

}  // namespace sovaki::cli
