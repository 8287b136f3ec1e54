// The holidays of every year, computed from the rules at compile time, so
// that looking up a day reads a small table and no state is ever built at
// run time.
#include "calendar/holidays.h"

#include <array>
#include <cstddef>

#include "calendar/checks.h"
#include "calendar/holiday_rules.h"

namespace sovaki {
namespace {

constexpr std::size_t kHolidayYearCount = detail::kLastHolidayYear - detail::kFirstHolidayYear + 1;

constexpr std::array<detail::YearHolidays, kHolidayYearCount> ComputeAllYears() {
  std::array<detail::YearHolidays, kHolidayYearCount> years{};
  for (std::size_t k = 0; k < kHolidayYearCount; ++k) {
    years[k] = detail::ComputeYearHolidays(static_cast<int16_t>(detail::kFirstHolidayYear + k));
  }
  return years;
}

constexpr std::array<detail::YearHolidays, kHolidayYearCount> kHolidayTable = ComputeAllYears();

// Year 1860..2099, month 1..12, day within the month.
constexpr std::string_view LookUp(int year, int month, int day) {
  if (year < detail::kFirstHolidayYear) return {};
  const detail::YearHolidays& holidays =
      kHolidayTable[static_cast<std::size_t>(year - detail::kFirstHolidayYear)];
  for (std::size_t k = holidays.MonthBegin[month]; k < holidays.MonthBegin[month + 1]; ++k) {
    if (holidays.Days[k].Day == day) {
      return detail::kHolidayNames[static_cast<std::size_t>(holidays.Days[k].Name)];
    }
  }
  return {};
}

// A few facts of the law checked where a mistyped rule would show first.
static_assert(LookUp(1948, 7, 19).empty() && LookUp(1948, 9, 23) == "秋分の日");
static_assert(LookUp(1973, 4, 30) == "振替休日" && LookUp(1973, 2, 12).empty());
static_assert(LookUp(1988, 5, 4) == "国民の休日");
static_assert(LookUp(2019, 4, 30) == "国民の休日" && LookUp(2019, 5, 6) == "振替休日");
static_assert(LookUp(2099, 12, 31).empty());

}  // namespace

std::string_view HolidayOf(int year, int month, int day) {
  detail::CheckYear(year);
  detail::CheckMonth(month);
  detail::CheckRange("day", day, 1,
                     detail::DaysInMonth(static_cast<int16_t>(year), static_cast<int16_t>(month)));
  return LookUp(year, month, day);
}

void MarkHolidays(MonthGrid& grid) {
  for (GridCell& cell : grid.Cells) {
    if (cell.Day != 0 && !LookUp(grid.Year, grid.Month, cell.Day).empty()) cell.TextColor = kRed;
  }
}

}  // namespace sovaki
