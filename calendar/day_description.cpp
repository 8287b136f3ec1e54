#include "calendar/day_description.h"

#include <array>
#include <string_view>

#include "calendar/holidays.h"

namespace sovaki {
namespace {

// Indexed by WeekdayIndex, counted from Friday like WeekdayNames.
constexpr std::array<std::string_view, 7> kFullWeekdayNames = {
    "金曜日", "土曜日", "日曜日", "月曜日", "火曜日", "水曜日", "木曜日"};

}  // namespace

std::string DayDescription(const MonthGrid& grid, const GridCell& cell, bool isToday) {
  if (cell.Day == 0) return {};
  std::string text;
  if (isToday) {
    text += kTodayWord;
    text += ' ';
  }
  text += std::to_string(grid.Year) + "年" + std::to_string(grid.Month) + "月" +
          std::to_string(cell.Day) + "日 ";
  text += kFullWeekdayNames[static_cast<std::size_t>(cell.WeekdayIndex)];
  text += ' ';
  text += DayLabelNames[static_cast<std::size_t>(cell.DayLabel)];
  text += ' ';
  text += LunarDateText(cell.LunarDate);
  // Named whether or not the window colours holidays: the name is part of
  // the day, the colour only a display choice.
  const std::string_view holiday = HolidayOf(grid.Year, grid.Month, cell.Day);
  if (!holiday.empty()) {
    text += ' ';
    text += holiday;
  }
  return text;
}

}  // namespace sovaki
