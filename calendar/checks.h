// Argument checks of the calendar model's public entry points (internal to
// the library). Each entry point checks its arguments once; the algorithms
// behind it run unchecked.
#pragma once

#include <string_view>

#include "calendar/calendar.h"

namespace sovaki::detail {

// Throws std::out_of_range("<name> <value> outside <low>..<high>").
[[noreturn]] void ThrowOutsideRange(std::string_view name, int value, int low, int high);

inline void CheckRange(std::string_view name, int value, int low, int high) {
  if (value < low || value > high) ThrowOutsideRange(name, value, low, high);
}

inline void CheckYear(int year) { CheckRange("year", year, kFirstYear, kLastYear); }
inline void CheckMonth(int month) { CheckRange("month", month, 1, 12); }
inline void CheckWeekdayMode(int weekdayMode) { CheckRange("weekdayMode", weekdayMode, 0, 2); }

}  // namespace sovaki::detail
