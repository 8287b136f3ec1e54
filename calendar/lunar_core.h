// The lunar conversion and the month grid without argument checks (internal to
// the library). Callers check once at their entry; ComputeMonthGrid runs
// these in its hot path, and year_table.cpp runs them at compile time.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"

namespace sovaki::detail {

constexpr const YearEntry& EntryOf(int16_t year) {  // year 1860..2099
  return YearTable[static_cast<std::size_t>(year - kFirstYear)];
}

constexpr MonthEnds BuildMonthEnds(const YearEntry& entry) {
  MonthEnds ends;
  ends.LeapPosition = 15;
  ends.LunarMonthEnds[0] = 0;
  for (std::size_t k = 1; k <= entry.MonthCode.size(); ++k) {
    auto length = static_cast<int16_t>(entry.MonthCode[k - 1] - '0' + 29);  // 29..32
    if (length > 30) {
      length = static_cast<int16_t>(length - 2);
      ends.LeapPosition = static_cast<int16_t>(k);
    }
    ends.LunarMonthEnds[k] = static_cast<int16_t>(ends.LunarMonthEnds[k - 1] + length);
  }
  return ends;
}

constexpr int16_t DayNumberOf(int16_t year, int16_t month, int16_t day) {
  // The table's own leap-day test; it agrees with the Gregorian one on 1860..2099.
  const int16_t a = (year % 4 == 0 && year != 1900 && month > 2) ? 1 : 0;
  return static_cast<int16_t>(EntryOf(year).StartOffset + MonthStart[month] + a + day);  // 11..405
}

// The number of the lunar month at listed position j (1..14) of an entry
// whose leap position is leapPosition (1..14, 15 for none).
constexpr int16_t LunarMonthAt(int16_t j, int16_t leapPosition) {
  auto m = static_cast<int16_t>(j - 2);  // -1..12
  if (j >= leapPosition && leapPosition > 1) --m;
  if (m < 1) m = static_cast<int16_t>(m + 12);
  return m;  // 1..12
}

constexpr LunarDate LunarDateOf(int16_t year, int16_t month, int16_t day, const MonthEnds& ends) {
  const int16_t n = DayNumberOf(year, month, day);
  // "Each row covers its year" keeps j within the entry: no upper bound.
  std::size_t j = 1;
  while (ends.LunarMonthEnds[j] < n) ++j;  // 1..14
  const auto position = static_cast<int16_t>(j);
  LunarDate date;
  date.LunarDay = static_cast<int16_t>(n - ends.LunarMonthEnds[j - 1]);  // 1..30
  date.IsLeapMonth = position == ends.LeapPosition;
  date.LunarMonth = LunarMonthAt(position, ends.LeapPosition);
  return date;
}

constexpr int16_t DayLabelOf(const LunarDate& date) {
  // All three terms are positive (6..46), so the remainder is taken unsigned,
  // which is cheaper.
  const auto sum = static_cast<unsigned>(date.LunarMonth + date.LunarDay + 4);
  return static_cast<int16_t>(sum % 6u);  // 0..5
}

constexpr LunarDate StepLunarDate(const LunarDate& previous, int16_t year, int16_t month,
                                  int16_t day, const MonthEnds& ends) {
  // Every lunar month has at least 29 days, so only after day 29 or 30 can
  // a new month begin.
  if (previous.LunarDay < 29) {
    LunarDate date = previous;
    ++date.LunarDay;
    return date;
  }
  return LunarDateOf(year, month, day, ends);
}

// The Gregorian leap-year test, which gives February its length.
constexpr bool IsGregorianLeapYear(int year) {
  return (year % 4 == 0 && year % 100 > 0) || year % 400 == 0;
}

constexpr int16_t DaysInMonth(int16_t year, int16_t month) {  // 28..31
  return (month == 2 && IsGregorianLeapYear(year)) ? int16_t{29} : MonthDays[month];
}

constexpr std::chrono::year_month_day CivilDay(int year, int month, int day) {
  return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
          std::chrono::day{static_cast<unsigned>(day)}};
}

// 1 Sunday .. 7 Saturday, through the one day count of std::chrono::sys_days.
constexpr int16_t WeekdayOf(const std::chrono::year_month_day& date) {
  return static_cast<int16_t>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding() + 1);
}

// ComputeMonthGrid for a year 1860..2099, a month 1..12 and a mode 0..2.
MonthGrid ComputeMonthGrid(int16_t year, int16_t month, int16_t weekdayMode);

}  // namespace sovaki::detail
