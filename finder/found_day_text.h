// The texts of one found day as the result list of 日を探す shows them, a
// column each: the date, its weekday, its day label, and its notes (the
// national holiday, 二十四節気, 雑節 and 選日, in that order). No Qt, so that
// the texts are tested on their own.
#pragma once

#include <string>

#include "calendar/calendar.h"

namespace sovaki {

enum class FoundDayColumn { Date, Weekday, DayLabel, Notes };
inline constexpr int kFoundDayColumnCount = 4;

// "2027年1月2日", "土", "大安", "天赦日、一粒万倍日"; notes are empty on a day
// with none. Every column but the date throws std::out_of_range for a day
// outside 1860..2099.
std::string FoundDayText(const CivilDate& date, FoundDayColumn column);

}  // namespace sovaki
