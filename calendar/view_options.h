// What a month or a year sheet is drawn with besides its dates: how the
// weekday names appear and whether the national holidays are red like
// Sundays. The window, the printed sheet, sovaki-cal and its sheet program
// share this one value, so that a further option is one field here rather
// than an argument through every signature that draws.
#pragma once

#include <cstdint>

#include "calendar/calendar.h"

namespace sovaki {

struct ViewOptions {
  int16_t WeekdayMode = 0;  // 0 names hidden, 1 Japanese, 2 English
  bool ShowHolidays = false;
};

// The month's grid as the options draw it: weekday names in their mode, and
// holidays coloured red when the options show them. Throws as
// ComputeMonthGrid does.
MonthGrid ComputeMonthGrid(int year, int month, const ViewOptions& options);

}  // namespace sovaki
