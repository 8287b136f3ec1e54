#include "cli/day_of_grid.h"

#include <cstdio>
#include <stdexcept>

namespace sovaki::cli {

GridDay FindDay(const MonthGrid& grid, int day) {
  for (int i = 0; i < 42; ++i) {
    const GridCell& cell = grid.Cells[static_cast<std::size_t>(i)];
    if (cell.Day == day) return {&cell, i / 6, i % 6};
  }
  throw std::out_of_range("day " + std::to_string(day) + " is not in the month");
}

std::string IsoDate(int year, int month, int day, IsoForm form) {
  char text[32];
  std::snprintf(text, sizeof text, form == IsoForm::kBasic ? "%04d%02d%02d" : "%04d-%02d-%02d",
                year, month, day);
  return text;
}

}  // namespace sovaki::cli
