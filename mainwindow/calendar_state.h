// What the main window shows: the year and month, drawn with the view
// options (how weekday names appear, whether holidays are red like Sundays),
// which the state hands on as they are to the sheet it prints.
#pragma once

#include <cstdint>

#include "calendar/view_options.h"

namespace sovaki {

struct CalendarState : ViewOptions {
  int16_t CurYear = 0;   // 1860..2099
  int16_t CurMonth = 0;  // 1..12
};

}  // namespace sovaki
