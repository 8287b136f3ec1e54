/*
 * Builds each JSON document by appending to one string that is handed down by reference from year
 * to month to day. A month computes its grid and its almanac notes once, then pairs the two day by
 * day. The public functions add the closing newline; AppendDayJson adds none, as its text goes
 * inside another document.
 */
#include "cli/json_view.h"

#include <cstdio>

#include "calendar/holidays.h"
#include "cli/day_of_grid.h"

namespace sovaki::cli {
namespace {

void AppendString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Holds the six characters of an escape and the terminating null.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  json += '"';
}

template <typename Names>
void AppendList(std::string& json, const Names& names) {
  json += '[';
  bool first = true;
  for (const auto note : names) {
    if (!first) json += ", ";
    first = false;
    AppendString(json, NameOf(note));
  }
  json += ']';
}

// Begins with a comma, so it must follow at least one member of an object still open.
void AppendNotes(std::string& json, const AlmanacNotes& notes) {
  json += ", \"kanshi\": ";
  AppendString(json, notes.DayKanshiName());
  json += ", \"wareki\": ";
  AppendString(json, notes.WarekiText);
  json += ", \"sekki\": ";
  if (const std::string_view term = notes.SolarTermName(); term.empty()) {
    json += "null";
  } else {
    AppendString(json, term);
  }
  json += ", \"zassetsu\": ";
  AppendList(json, notes.Zassetsu);
  json += ", \"senjitsu\": ";
  AppendList(json, notes.Senjitsu);
}

// `notes` must belong to the same day as `day`; nothing here compares them.
void AppendDay(std::string& json, const MonthGrid& grid, const GridDay& day,
               const AlmanacNotes& notes, const ViewOptions& options) {
  const GridCell& cell = *day.Cell;
  json += "{\"date\": ";
  AppendString(json, IsoDate(grid.Year, grid.Month, cell.Day));
  json += ", \"weekday\": ";
  AppendString(json, cell.WeekdayText);
  json += ", \"label\": ";
  AppendString(json, DayLabelNames[static_cast<std::size_t>(cell.DayLabel)]);
  json += ", \"label_index\": " + std::to_string(cell.DayLabel);
  json += ", \"lunar_month\": " + std::to_string(cell.LunarDate.LunarMonth);
  json += ", \"lunar_day\": " + std::to_string(cell.LunarDate.LunarDay);
  json += cell.LunarDate.IsLeapMonth ? ", \"leap_month\": true" : ", \"leap_month\": false";
  json += ", \"row\": " + std::to_string(day.Row);
  json += ", \"column\": " + std::to_string(day.Column);
  if (options.ShowHolidays) {
    json += ", \"holiday\": ";
    const std::string_view holiday = HolidayOf(grid.Year, grid.Month, cell.Day);
    if (holiday.empty()) {
      json += "null";
    } else {
      AppendString(json, holiday);
    }
  }
  AppendNotes(json, notes);
  json += '}';
}

// The month's object, each day on a line of its own behind `indent`.
void AppendMonth(std::string& json, int16_t year, int16_t month, const ViewOptions& options,
                 std::string_view indent) {
  const MonthGrid grid = ComputeMonthGrid(year, month, JsonWeekdayMode(options));
  const MonthNotes notes = NotesOfMonth(year, month);
  json += "{\"year\": " + std::to_string(year) + ", \"month\": " + std::to_string(month) +
          ", \"days\": [\n";
  for (int d = 1; d <= grid.DaysInMonth; ++d) {
    json += indent;
    json += "  ";
    // Days count from 1 and the notes from 0: day 31 takes Days[30].
    AppendDay(json, grid, FindDay(grid, d), notes.Days[static_cast<std::size_t>(d - 1)], options);
    // JSON allows no comma after the last element.
    json += d < grid.DaysInMonth ? ",\n" : "\n";
  }
  json += indent;
  json += "]}";
}

}  // namespace

// Mode 0, which leaves the names out elsewhere, becomes 1 here.
int16_t JsonWeekdayMode(const ViewOptions& options) { return options.WeekdayMode == 2 ? 2 : 1; }

// Only the day number is looked up, so the grid must be that of the notes' own year and month.
void AppendDayJson(std::string& json, const MonthGrid& grid, const AlmanacNotes& notes,
                   const ViewOptions& options) {
  AppendDay(json, grid, FindDay(grid, notes.Date.Day), notes, options);
}

// Even one day needs the whole month's grid, which gives its row and column.
std::string DayJson(const CivilDate& date, const ViewOptions& options) {
  const MonthGrid grid = ComputeMonthGrid(date.Year, date.Month, JsonWeekdayMode(options));
  std::string json;
  AppendDayJson(json, grid, NotesOf(date), options);
  return json + "\n";
}

std::string MonthJson(int16_t year, int16_t month, const ViewOptions& options) {
  std::string json;
  AppendMonth(json, year, month, options, "");
  return json + "\n";
}

std::string YearJson(int16_t year, const ViewOptions& options) {
  std::string json = "{\"year\": " + std::to_string(year) + ", \"months\": [\n";
  for (int16_t month = 1; month <= 12; ++month) {
    // AppendMonth indents its days and closing bracket but not its opening line, which is indented
    // here.
    json += "  ";
    AppendMonth(json, year, month, options, "  ");
    json += month < 12 ? ",\n" : "\n";
  }
  return json + "]}\n";
}

}  // namespace sovaki::cli
