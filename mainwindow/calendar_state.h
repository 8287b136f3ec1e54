// What the main window shows: the year and month, how weekday names appear
// (0 hidden, 1 Japanese, 2 English), and whether holidays are red like
// Sundays.
#pragma once

#include <cstdint>

namespace sovaki {

struct CalendarState {
  int16_t CurYear = 0;      // 1860..2099
  int16_t CurMonth = 0;     // 1..12
  int16_t WeekdayMode = 0;  // 0..2
  bool ShowHolidays = false;
};

}  // namespace sovaki
