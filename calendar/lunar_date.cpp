// The checked entry points of the lunar conversion.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "calendar/calendar.h"
#include "calendar/checks.h"
#include "calendar/lunar_core.h"

namespace sovaki {
namespace {

// The order matters: DaysInMonth looks the month up in a table, and the narrowing casts keep their
// values only once year and month are known to be in range.
void CheckDate(int year, int month, int day) {
  detail::CheckYear(year);
  detail::CheckMonth(month);
  detail::CheckRange("day", day, 1,
                     detail::DaysInMonth(static_cast<int16_t>(year), static_cast<int16_t>(month)));
}

// Month ends built for another year may end before the day; the search
// would then run past the array.
void CheckEndsReach(int16_t dayNumber, const MonthEnds& ends) {
  // The maximum, not the last element: an entry of 13 codes fills the ends only up to index 13.
  const int16_t last = *std::max_element(ends.LunarMonthEnds.begin(), ends.LunarMonthEnds.end());
  if (dayNumber > last) {
    throw std::out_of_range("ends: day number " + std::to_string(dayNumber) +
                            " beyond the last month end " + std::to_string(last));
  }
}

}  // namespace

MonthEnds BuildMonthEnds(const YearEntry& entry) {
  detail::CheckRange("MonthCode length", static_cast<int>(entry.MonthCode.size()), 13, 14);
  // Digits 0 and 1 stand for months of 29 and 30 days, 2 and 3 for leap months of the same
  // lengths.
  for (const char c : entry.MonthCode) detail::CheckRange("MonthCode digit", c - '0', 0, 3);
  return detail::BuildMonthEnds(entry);
}

int16_t DayNumberOf(int year, int month, int day) {
  CheckDate(year, month, day);
  return detail::DayNumberOf(static_cast<int16_t>(year), static_cast<int16_t>(month),
                             static_cast<int16_t>(day));
}

LunarDate LunarDateOf(int year, int month, int day, const MonthEnds& ends) {
  CheckDate(year, month, day);
  const auto y = static_cast<int16_t>(year);
  const auto m = static_cast<int16_t>(month);
  const auto d = static_cast<int16_t>(day);
  CheckEndsReach(detail::DayNumberOf(y, m, d), ends);
  return detail::LunarDateOf(y, m, d, ends);
}

// Needs positive fields, as the sum is reduced unsigned: month 8, day 15 gives 27 mod 6 = 3.
int16_t DayLabelOf(const LunarDate& date) { return detail::DayLabelOf(date); }

LunarDate StepLunarDate(const LunarDate& previous, int year, int month, int day,
                        const MonthEnds& ends) {
  CheckDate(year, month, day);
  const auto y = static_cast<int16_t>(year);
  const auto m = static_cast<int16_t>(month);
  const auto d = static_cast<int16_t>(day);
  // Up to day 28 the step just adds one to the day and never reads the ends, so the scan for their
  // maximum is spared. This bound must match the one in detail::StepLunarDate, or its search could
  // run unchecked.
  if (previous.LunarDay >= 29) CheckEndsReach(detail::DayNumberOf(y, m, d), ends);
  return detail::StepLunarDate(previous, y, m, d, ends);
}

}  // namespace sovaki
