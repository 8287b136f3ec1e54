// The whole day of a grid cell in words, as a Japanese reader says it:
// read out by screen readers and shown as the cell's hover text.
#pragma once

#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace sovaki {

// The word that marks today's cell, a separate word before the date.
inline constexpr std::string_view kTodayWord = "今日";

// "2026年12月20日 日曜日 仏滅 旧暦11月12日", with "今日 " before it when
// `isToday`, and with the holiday's name after it on a holiday:
// "2027年1月1日 金曜日 先勝 旧暦11月24日 元日". Empty for an empty cell.
std::string DayDescription(const MonthGrid& grid, const GridCell& cell, bool isToday = false);

}  // namespace sovaki
