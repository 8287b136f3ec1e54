#include "cli/day_line.h"

#include "calendar/holidays.h"
#include "cli/day_of_grid.h"

namespace sovaki::cli {

std::string DayLine(const CivilDate& date, const ViewOptions& options) {
  const MonthGrid grid = ComputeMonthGrid(date.Year, date.Month, options.WeekdayMode);
  const GridCell& cell = *FindDay(grid, date.Day).Cell;
  std::string line = IsoDate(date.Year, date.Month, date.Day);
  if (options.WeekdayMode > 0) {
    line += ' ';
    line += cell.WeekdayText;
  }
  line += ' ';
  line += DayLabelNames[static_cast<std::size_t>(cell.DayLabel)];
  line += ' ';
  line += LunarDateText(cell.LunarDate);
  if (const std::string_view holiday =
          options.ShowHolidays ? HolidayOf(date.Year, date.Month, date.Day) : "";
      !holiday.empty()) {
    line += ' ';
    line += holiday;
  }
  line += '\n';
  return line;
}

}  // namespace sovaki::cli
