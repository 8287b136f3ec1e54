// One line for status bars and scripts: "2026-12-20 日 仏滅 旧暦11月12日",
// and with holidays asked for, "2026-01-01 木 先勝 旧暦11月13日 元日".
#pragma once

#include <cstdint>
#include <string>

#include "calendar/calendar.h"
#include "calendar/view_options.h"

namespace sovaki::cli {

// The date, the weekday name in the options' mode (none in mode 0), the day
// label and the lunar date, the holiday's name when the options show
// holidays and the day is one, and a newline.
std::string DayLine(const CivilDate& date, const ViewOptions& options);

}  // namespace sovaki::cli
