// One line for status bars and scripts: "2026-12-20 日 仏滅 旧暦11月12日",
// and with holidays asked for, "2026-01-01 木 先勝 旧暦11月13日 元日".
#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar.h"

namespace sovaki::cli {

// The date, the weekday name in `weekdayMode` (none in mode 0), the day
// label and the lunar date, the holiday's name when `holidays` and the day
// is one, and a newline.
std::string DayLine(const CivilDate& date, int16_t weekdayMode, bool holidays);

}  // namespace sovaki::cli
