#include "calendar/view_options.h"

#include "calendar/holidays.h"

namespace sovaki {

MonthGrid ComputeMonthGrid(int year, int month, const ViewOptions& options) {
  MonthGrid grid = ComputeMonthGrid(year, month, options.WeekdayMode);
  if (options.ShowHolidays) MarkHolidays(grid);
  return grid;
}

}  // namespace sovaki
