// The month, the year and the day as JSON documents for scripts, one UTF-8
// document each, ending in a newline:
//   day   {"date": "2026-12-20", "weekday": "日", "label": "仏滅", "label_index": 3,
//          "lunar_month": 11, "lunar_day": 12, "leap_month": false, "row": 3, "column": 3,
//          "kanshi": "戊辰", "wareki": "令和8年12月20日", "sekki": null, "zassetsu": [],
//          "senjitsu": []}
//   month {"year": 2026, "month": 12, "days": [day, ...]}
//   year  {"year": 2026, "months": [month, ...]}
// `row` and `column` are the day's place in the window's grid. When the
// options show holidays, each day also has "holiday": the national holiday's name, or
// null; without, the key is left out. Every day ends with its almanac notes,
// after the holiday: the day's 干支, its 和暦, its solar term or null, and its
// 雑節 and 選日 as lists, empty for a day with none.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/almanac.h"
#include "calendar/calendar.h"
#include "calendar/view_options.h"

namespace sovaki::cli {

// Weekday names are English in mode 2 and Japanese otherwise: a document
// always names the weekday.
std::string DayJson(const CivilDate& date, const ViewOptions& options);
std::string MonthJson(int16_t year, int16_t month, const ViewOptions& options);
std::string YearJson(int16_t year, const ViewOptions& options);

// The weekday mode of the grid a document's days are read from.
int16_t JsonWeekdayMode(const ViewOptions& options);

// One day's object, for documents of other shapes, from a grid made in
// JsonWeekdayMode and the day's notes.
void AppendDayJson(std::string& json, const MonthGrid& grid, const AlmanacNotes& notes,
                   const ViewOptions& options);

}  // namespace sovaki::cli
