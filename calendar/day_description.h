// The whole day of a grid cell in words, as a Japanese reader says it: shown
// in lines as the cell's hover text and read out in one line by screen
// readers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/almanac.h"
#include "calendar/calendar.h"

namespace sovaki {

// The weekday as a day is said, "日曜日"; indexed by WeekdayIndex, counted
// from Friday like WeekdayNames.
inline constexpr std::array<std::string_view, 7> kFullWeekdayNames = {
    "金曜日", "土曜日", "日曜日", "月曜日", "火曜日", "水曜日", "木曜日"};

// The word that marks today's cell, a separate word before the date.
inline constexpr std::string_view kTodayWord = "今日";

struct DayTexts {
  // In lines: the date, its 和暦 and weekday; the day label and lunar date;
  // the day's 干支 and its 選日; its 二十四節気, 雑節 and holiday, a line
  // left out when the day has none of them:
  //   "2026年12月20日 令和8年12月20日 日曜日\n仏滅 旧暦11月12日\n己巳 己巳の日 巳の日"
  std::string ToolTip;
  // The same words in one line, the lines joined by spaces: the date,
  // weekday, day label and lunar date keep their order and the holiday
  // stays last.
  std::string Description;
};

// The texts of `cell` of `grid`, whose notes are `notes`, with "今日 "
// before the date when `isToday`. Both empty for an empty cell.
DayTexts DescribeDay(const MonthGrid& grid, const GridCell& cell, const AlmanacNotes& notes,
                     bool isToday = false);

}  // namespace sovaki
