// The days of one Gregorian month placed by the six-day cycle.
#include <array>
#include <cstddef>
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
    cell.DayText = kDayTexts[static_cast<std::size_t>(i)];
    cell.WeekdayIndex = weekdayIndex;
    cell.TextColor = kTextColors[static_cast<std::size_t>(weekdayIndex)];
    if (names != nullptr) {
      cell.WeekdayText = names[static_cast<std::size_t>(weekdayIndex)];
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
