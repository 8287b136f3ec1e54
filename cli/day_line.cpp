/*
 * Writes a day as one line of text from its cell in a month grid. Each part brings its own leading
 * blank, so a part left out leaves no gap. DayLine makes the grid for a single day and passes it
 * on; a caller with many days keeps a grid and uses AppendDayLine directly.
 */
#include "cli/day_line.h"

#include "calendar/holidays.h"
#include "cli/day_of_grid.h"

namespace sovaki::cli {
namespace {

void AppendNotes(std::string& line, const AlmanacNotes& notes) {
  line += ' ';
  line += notes.WarekiText;
  line += ' ';
  line += notes.DayKanshiName();
  if (const std::string_view term = notes.SolarTermName(); !term.empty()) {
    line += ' ';
    line += term;
  }
  for (const Zassetsu note : notes.Zassetsu) {
    line += ' ';
    line += NameOf(note);
  }
  for (const Senjitsu note : notes.Senjitsu) {
    line += ' ';
    line += NameOf(note);
  }
}

}  // namespace

void AppendDayLine(std::string& line, const MonthGrid& grid, int day, const ViewOptions& options,
                   const AlmanacNotes* notes) {
  // Comes before the first append: for a day outside the month FindDay throws and the line is
  // still as it was.
  const GridCell& cell = *FindDay(grid, day).Cell;
  line += IsoDate(grid.Year, grid.Month, day);
  if (options.WeekdayMode > 0) {
    line += ' ';
    line += cell.WeekdayText;
  }
  line += ' ';
  line += DayLabelNames[static_cast<std::size_t>(cell.DayLabel)];
  line += ' ';
  line += LunarDateText(cell.LunarDate);
  // Holidays not asked for and a day that is none both end as an empty name, which adds nothing.
  if (const std::string_view holiday =
          options.ShowHolidays ? HolidayOf(grid.Year, grid.Month, day) : "";
      !holiday.empty()) {
    line += ' ';
    line += holiday;
  }
  if (notes) AppendNotes(line, *notes);
  line += '\n';
}

std::string DayLine(const CivilDate& date, const ViewOptions& options, const AlmanacNotes* notes) {
  std::string line;
  AppendDayLine(line, ComputeMonthGrid(date.Year, date.Month, options.WeekdayMode), date.Day,
                options, notes);
  return line;
}

}  // namespace sovaki::cli
