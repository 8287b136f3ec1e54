// What a month or a year sheet is drawn with besides its dates: how the
// weekday names appear, whether the national holidays are red like Sundays
// and whether Saturdays are blue. The window, the printed sheet, sovaki-cal and its sheet program
// share this one value, so that a further option is one field here rather
// than an argument through every signature that draws.
#pragma once

#include <cstdint>

#include "calendar/calendar.h"

namespace sovaki {

struct ViewOptions {
  int16_t WeekdayMode = 0;  // 0 names hidden, 1 Japanese, 2 English
  bool ShowHolidays = false;
  bool SaturdayBlue = false;
};

// Saturdays' colour while SaturdayBlue is on: blue, RGB (0, 0, 255), in the
// same 0x00BBGGRR form as kRed.
inline constexpr uint32_t kBlue = 0x00FF0000;

// The month's grid as the options draw it: weekday names in their mode,
// Saturdays blue when the options say so, and holidays red when the options
// show them, a holiday on a Saturday too. Throws as
// ComputeMonthGrid does.
MonthGrid ComputeMonthGrid(int year, int month, const ViewOptions& options);

}  // namespace sovaki
