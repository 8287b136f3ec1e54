// The days of one Gregorian month placed by the six-day cycle.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/checks.h"
#include "calendar/lunar_core.h"

namespace sovaki {
namespace {

// The decimal texts of the days, so that filling a cell formats nothing.
constexpr std::array<std::string_view, 32> kDayTexts = {
    "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};

// TextColor by WeekdayIndex (counted from Friday): red for Sunday, index 2.
constexpr std::array<uint32_t, 7> kTextColors = {kBlack, kBlack, kRed,  kBlack,
                                                 kBlack, kBlack, kBlack};

// Every weekday name is three bytes long ("金" in UTF-8, "FRI").
constexpr bool AllNamesHaveThreeBytes() {
  for (const auto& language : WeekdayNames) {
    for (const std::string_view name : language) {
      if (name.size() != 3) return false;
    }
  }
  return true;
}
static_assert(AllNamesHaveThreeBytes());

// Texts go into cells whose strings are still empty. Building each string
// afresh from a text whose length the compiler can see (one or two digits,
// three bytes for a name) makes it a few stores into the string's inline
// buffer: no allocation, no formatting, and none of assign()'s general
// checks, which cost a sixth of the grid's time (and, inlined, set off a
// false -Wrestrict warning in GCC 12).
template <std::size_t N>
void PutText(std::string& text, const char* bytes) {
  static_assert(N <= std::string().capacity(), "inline, so constructing cannot throw");
  std::destroy_at(&text);
  std::construct_at(&text, bytes, N);
}

void PutDayText(std::string& text, int16_t day) {
  const char* digits = kDayTexts[static_cast<std::size_t>(day)].data();
  if (day < 10) {
    PutText<1>(text, digits);
  } else {
    PutText<2>(text, digits);
  }
}

}  // namespace

MonthGrid detail::ComputeMonthGrid(int16_t year, int16_t month, int16_t weekdayMode) {
  // Locals, not the grid's fields: those would be read back after every
  // store into a cell.
  const int16_t daysInMonth = detail::DaysInMonth(year, month);                      // 28..31
  const int16_t firstWeekday = detail::WeekdayOf(detail::CivilDay(year, month, 1));  // 1..7
  const MonthEnds ends = detail::BuildMonthEnds(detail::EntryOf(year));
  // The names of the mode's language; none in mode 0.
  const std::string_view* names =
      weekdayMode > 0 ? WeekdayNames[static_cast<std::size_t>(weekdayMode - 1)].data() : nullptr;

  MonthGrid grid;
  grid.Year = year;
  grid.Month = month;
  grid.DaysInMonth = daysInMonth;
  grid.FirstWeekday = firstWeekday;

  int16_t weekdayIndex = static_cast<int16_t>(firstWeekday % 7);  // of day 0
  int16_t previousColumn = -1;
  int16_t rowOffset = 0;  // 0, 6, .., 36
  LunarDate date;
  for (int16_t i = 1; i <= daysInMonth; ++i) {
    // (FirstWeekday + i) mod 7, counted up day by day: 0..6, 0 Friday.
    weekdayIndex = weekdayIndex == 6 ? int16_t{0} : static_cast<int16_t>(weekdayIndex + 1);
    date = i == 1 ? detail::LunarDateOf(year, month, i, ends)
                  : detail::StepLunarDate(date, year, month, i, ends);
    const int16_t column = detail::DayLabelOf(date);  // 0..5
    // A label below the day before's starts a new row. (Never equal to it:
    // consecutive days never share a label.)
    if (column < previousColumn) rowOffset = static_cast<int16_t>(rowOffset + 6);
    previousColumn = column;

    GridCell& cell = grid.Cells[static_cast<std::size_t>(column + rowOffset)];  // 0..38
    cell.Day = i;
    PutDayText(cell.DayText, i);
    cell.WeekdayIndex = weekdayIndex;
    cell.TextColor = kTextColors[static_cast<std::size_t>(weekdayIndex)];
    if (names != nullptr) {
      PutText<3>(cell.WeekdayText, names[static_cast<std::size_t>(weekdayIndex)].data());
    }
    cell.LunarDate = date;
    cell.DayLabel = column;
  }
  return grid;
}

MonthGrid ComputeMonthGrid(int year, int month, int weekdayMode) {
  detail::CheckYear(year);
  detail::CheckMonth(month);
  detail::CheckWeekdayMode(weekdayMode);
  return detail::ComputeMonthGrid(static_cast<int16_t>(year), static_cast<int16_t>(month),
                                  static_cast<int16_t>(weekdayMode));
}

}  // namespace sovaki
