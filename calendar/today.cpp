// Today's date, the weekday of a date and the length of a month.
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include "calendar/calendar.h"
#include "calendar/checks.h"
#include "calendar/lunar_core.h"

namespace sovaki {

CivilDate SystemToday() {
  // Whole seconds straight from the clock: system_clock::now() counts
  // nanoseconds, which overflow beyond 1677..2262, and to_time_t rounds a
  // time before 1970 towards zero, into the next second and maybe the next day.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  const bool converted = localtime_s(&local, &now) == 0;
#else
  const bool converted = localtime_r(&now, &local) != nullptr;
#endif
  if (!converted) throw std::runtime_error("the system clock's time has no local date");
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

YearMonth ClampToTableRange(const CivilDate& date) {
  // 1860-01-01 and 2099-12-31 are the first and last days of their years,
  // so the year alone decides whether a date lies outside the table.
  if (date.Year < kFirstYear) return {kFirstYear, 1};
  if (date.Year > kLastYear) return {kLastYear, 12};
  return {static_cast<int16_t>(date.Year), static_cast<int16_t>(date.Month)};
}

int16_t WeekdayOf(int year, int month, int day) {
  // std::chrono::year holds -32767..32767 only.
  const bool valid = year >= -32767 && year <= 32767 && detail::CivilDay(year, month, day).ok();
  if (!valid) {
    throw std::out_of_range("date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                            std::to_string(day) + " is not a Gregorian date");
  }
  return detail::WeekdayOf(detail::CivilDay(year, month, day));
}

int16_t DaysInMonth(int year, int month) {
  detail::CheckYear(year);
  detail::CheckMonth(month);
  return detail::DaysInMonth(static_cast<int16_t>(year), static_cast<int16_t>(month));
}

}  // namespace sovaki
