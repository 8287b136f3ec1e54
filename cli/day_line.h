// One line for status bars and scripts: "2026-12-20 日 仏滅 旧暦11月12日",
// with holidays asked for "2026-01-01 木 先勝 旧暦11月13日 元日", and with
// the almanac's notes after all that, "2026-03-05 木 大安 旧暦1月17日
// 令和8年3月5日 戊寅 啓蟄 一粒万倍日 天赦日 三隣亡 寅の日" (和暦, the day's
// 干支, then the solar term, 雑節 and 選日 the day has, if any).
#pragma once

#include <cstdint>
#include <string>

#include "calendar/almanac.h"
#include "calendar/calendar.h"
#include "calendar/view_options.h"

namespace sovaki::cli {

// The date, the weekday name in the options' mode (none in mode 0), the day
// label and the lunar date, the holiday's name when the options show
// holidays and the day is one, the notes when given, and a newline.
std::string DayLine(const CivilDate& date, const ViewOptions& options,
                    const AlmanacNotes* notes = nullptr);

// The same line for a day of `grid`, a grid made in the options' weekday
// mode, appended to `text`.
void AppendDayLine(std::string& text, const MonthGrid& grid, int day, const ViewOptions& options,
                   const AlmanacNotes* notes);

}  // namespace sovaki::cli
