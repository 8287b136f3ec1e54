// One line for status bars and scripts: "2026-12-20 日 仏滅 旧暦11月12日".
#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar.h"

namespace sovaki::cli {

// The date, the weekday name in `weekdayMode` (none in mode 0), the day
// label and the lunar date, and a newline.
std::string DayLine(const CivilDate& date, int16_t weekdayMode);

}  // namespace sovaki::cli
