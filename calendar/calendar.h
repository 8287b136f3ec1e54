// The calendar model: the lunar date and day label of a Gregorian day, and the
// month grid laid out by the six-day cycle. Pure C++, no window code; today's
// date always comes in from the caller.
//
// The day count. Every lunar date goes through one count of days, the
// DayNumber: within the row of a Gregorian year (year_table.h), the first day
// of the row's first listed lunar month is day 1, and 1 January is day
// StartOffset + 1. A day's number is StartOffset + MonthStart[month] + day,
// plus one after February in a leap year (11..405 over the whole table).
// Weekdays are counted apart, through std::chrono's days since 1970.
//
// Lunar months. A row lists 13 or 14 lunar months, one digit each: 29 + digit
// days, where 2 and 3 mark the leap month of 29 or 30 days. MonthEnds holds
// the running sum of the lengths; the month of a day is the first whose end
// is not below its DayNumber. Position 1 is month 11 of the lunar year before,
// position 2 month 12, position 3 month 1 and so on; the leap month bears the
// number of the month before it and lowers every later month by one. A leap
// month at position 1 (2034 only) is the leap 11th month and lowers nothing.
//
// Day labels. The six labels 先勝 友引 先負 仏滅 大安 赤口 are numbered 0..5,
// and a day's label is (lunar month + lunar day + 4) mod 6: the first day of
// lunar months 1 and 7 is 先勝, of 2 and 8 友引, and so on, and within a month
// the label steps on by one a day. The label is also the day's column in the
// month grid, six columns wide. Days are placed in order, and a day whose
// label is below the day before's starts a new row; consecutive days never
// share a label, so each row holds one run of rising labels (at most seven
// rows, 42 cells).
//
// Example: 1 January 2024. The row of 2024 is {19, "01010010110110"}, so the
// day's number is 19 + 0 + 1 = 20; the first listed month (29 days, month 11)
// ends on day 29, so the date is 旧暦11月20日 and the label (11 + 20 + 4) mod 6
// = 5, 赤口: column 5 of the first row. 2 January, 11月21日, has label 0 and
// starts the second row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/civil_date.h"
#include "calendar/year_table.h"

namespace sovaki {

// Colour values 0x00BBGGRR.
inline constexpr uint32_t kRed = 0x000000FF;
inline constexpr uint32_t kBlack = 0x00000000;

// ---- Constant tables ------------------------------------------------------

// YearEntry, YearTable and the range kFirstYear..kLastYear: year_table.h.

// Indexed by month 1..12; index 0 is a sentinel.
inline constexpr std::array<int16_t, 13> MonthDays = {0,  31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
inline constexpr std::array<int16_t, 13> MonthStart = {0,   0,   31,  59,  90,  120, 151,
                                                       181, 212, 243, 273, 304, 334};

// [language 0 Japanese, 1 English][WeekdayIndex 0..6, counted from Friday]
inline constexpr std::array<std::array<std::string_view, 7>, 2> WeekdayNames = {{
    {"金", "土", "日", "月", "火", "水", "木"},
    {"FRI", "SAT", "SUN", "MON", "TUE", "WED", "THU"},
}};

// Indexed by day label 0..5, which is also the column of the month grid.
inline constexpr std::array<std::string_view, 6> DayLabelNames = {"先勝", "友引", "先負",
                                                                  "仏滅", "大安", "赤口"};

// The row of a year; throws std::out_of_range outside 1860..2099.
const YearEntry& YearEntryOf(int year);

// ---- Lunar date and day label ---------------------------------------------

struct MonthEnds {
  std::array<int16_t, 15> LunarMonthEnds{};  // [0] = 0, [k] = day number of the end of month k
  int16_t LeapPosition = 15;                 // 1..14, or 15 when the entry has no leap month
};

struct LunarDate {
  int16_t LunarMonth = 0;  // 1..12
  int16_t LunarDay = 0;    // 1..30
  bool IsLeapMonth = false;
};

// The lunar conversion. All but DayLabelOf check their arguments once and
// throw std::out_of_range, naming the argument, for a year outside 1860..2099,
// a month outside 1..12, a day outside the month, a MonthCode that is not 13
// or 14 digits 0..3, or month ends that do not reach the day. ComputeMonthGrid
// runs the same algorithms unchecked.
MonthEnds BuildMonthEnds(const YearEntry& entry);
// Day counted within the year's entry, its first listed day being 1 (11..405).
int16_t DayNumberOf(int year, int month, int day);
LunarDate LunarDateOf(int year, int month, int day, const MonthEnds& ends);
// 0..5: 先勝 友引 先負 仏滅 大安 赤口
int16_t DayLabelOf(const LunarDate& date);
// The lunar date of a day from that of the day before in the same Gregorian month.
LunarDate StepLunarDate(const LunarDate& previous, int year, int month, int day,
                        const MonthEnds& ends);
// The lunar date as it is written in Japanese: "旧暦11月12日", and with 閏
// before a leap month: "旧暦閏3月5日".
std::string LunarDateText(const LunarDate& date);

// ---- Month grid --------------------------------------------------------------

struct GridCell {
  // Both texts point into constant tables that live for the whole program.
  std::string_view DayText;      // "1".."31", empty for an empty cell
  std::string_view WeekdayText;  // empty in mode 0 and for an empty cell
  int16_t Day = 0;               // 1..31, 0 for an empty cell
  int16_t WeekdayIndex = 0;      // 0..6 counted from Friday; 2 is Sunday
  uint32_t TextColor = kBlack;
  sovaki::LunarDate LunarDate;
  int16_t DayLabel = 0;  // 0..5, equal to the cell's column
};

struct MonthGrid {
  int16_t Year = 0;
  int16_t Month = 0;
  int16_t DaysInMonth = 0;
  int16_t FirstWeekday = 0;        // 1 Sunday .. 7 Saturday
  std::array<GridCell, 42> Cells;  // index row * 6 + column
};

// Throws std::out_of_range, naming the argument, for a year outside
// 1860..2099, a month outside 1..12 or a mode outside 0..2.
MonthGrid ComputeMonthGrid(int year, int month, int weekdayMode);

// ---- Today's date, weekdays and month lengths --------------------------------

// CivilDate: civil_date.h.

// Today's local date from the system clock.
CivilDate SystemToday();

// The year and month of a date, moved to the nearest end of 1860-01..2099-12
// when it lies outside the table.
struct YearMonth {
  int16_t Year;
  int16_t Month;
};
YearMonth ClampToTableRange(const CivilDate& date);

// Weekday of a Gregorian date: 1 Sunday .. 7 Saturday. Throws
// std::out_of_range for a day that is not a Gregorian date.
int16_t WeekdayOf(int year, int month, int day);

// The number of days of a Gregorian month: 28..31. Throws std::out_of_range,
// naming the argument, for a year outside 1860..2099 or a month outside 1..12.
int16_t DaysInMonth(int year, int month);

}  // namespace sovaki
