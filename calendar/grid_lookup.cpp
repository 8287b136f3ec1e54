/*
 * Scans the grid for a date's day number, first rejecting days below 1 because empty cells hold 0.
 */
#include "calendar/grid_lookup.h"

namespace sovaki {

std::optional<std::size_t> CellIndexOf(const MonthGrid& grid, const CivilDate& date) {
  if (date.Year != grid.Year || date.Month != grid.Month || date.Day < 1) return std::nullopt;
  for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
    if (grid.Cells[i].Day == date.Day) return i;
  }
  return std::nullopt;
}

}  // namespace sovaki
