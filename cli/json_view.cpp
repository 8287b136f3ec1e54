#include "cli/json_view.h"

#include <cstdio>

#include "calendar/holidays.h"
#include "cli/day_of_grid.h"

namespace sovaki::cli {
namespace {

int16_t NamedMode(int16_t weekdayMode) { return weekdayMode == 2 ? 2 : 1; }

void AppendString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  json += '"';
}

void AppendDay(std::string& json, const MonthGrid& grid, const GridDay& day,
               const ViewOptions& options) {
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
  json += '}';
}

// The month's object, each day on a line of its own behind `indent`.
void AppendMonth(std::string& json, int16_t year, int16_t month, const ViewOptions& options,
                 std::string_view indent) {
  const MonthGrid grid = ComputeMonthGrid(year, month, NamedMode(options.WeekdayMode));
  json += "{\"year\": " + std::to_string(year) + ", \"month\": " + std::to_string(month) +
          ", \"days\": [\n";
  for (int d = 1; d <= grid.DaysInMonth; ++d) {
    json += indent;
    json += "  ";
    AppendDay(json, grid, FindDay(grid, d), options);
    json += d < grid.DaysInMonth ? ",\n" : "\n";
  }
  json += indent;
  json += "]}";
}

}  // namespace

std::string DayJson(const CivilDate& date, const ViewOptions& options) {
  const MonthGrid grid = ComputeMonthGrid(date.Year, date.Month, NamedMode(options.WeekdayMode));
  std::string json;
  AppendDay(json, grid, FindDay(grid, date.Day), options);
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
    json += "  ";
    AppendMonth(json, year, month, options, "  ");
    json += month < 12 ? ",\n" : "\n";
  }
  return json + "]}\n";
}

}  // namespace sovaki::cli
