#include "calendar/view_options.h"

#include "calendar/holidays.h"

namespace sovaki {
namespace {

// WeekdayIndex counts from Friday.
constexpr int16_t kSaturdayIndex = 1;

}  // namespace

MonthGrid ComputeMonthGrid(int year, int month, const ViewOptions& options) {
  MonthGrid grid = ComputeMonthGrid(year, month, options.WeekdayMode);
  if (options.SaturdayBlue) {
    for (GridCell& cell : grid.Cells) {
      if (cell.Day != 0 && cell.WeekdayIndex == kSaturdayIndex) cell.TextColor = kBlue;
    }
  }
  // After the Saturdays, so that a holiday on a Saturday stays red.
  if (options.ShowHolidays) MarkHolidays(grid);
  return grid;
}

}  // namespace sovaki
