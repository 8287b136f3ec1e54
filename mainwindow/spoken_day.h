// A day cell as a screen reader says it when the focus reaches it: the day
// of the month first, "20日 日曜日 仏滅 旧暦11月12日 今日", with the year and
// month before it where the listener does not know them yet ("2027年1月20日
// ..."), then every further word of the day's description (its holiday, and
// whatever else the description carries) in the description's order.
#pragma once

#include <string>

#include "calendar/calendar.h"

namespace sovaki {

// Empty for an empty cell.
std::string SpokenDay(const MonthGrid& grid, const GridCell& cell, bool isToday, bool withMonth,
                      const std::string& description);

}  // namespace sovaki
