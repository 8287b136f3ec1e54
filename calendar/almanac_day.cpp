/*
 * Gathers the facts that the almanac rules read about a day, either from the date alone or by
 * moving an existing AlmanacDay on by one.
 */
#include <cstddef>

#include "calendar/almanac_core.h"
#include "calendar/checks.h"
#include "calendar/lunar_core.h"

namespace sovaki::detail {

AlmanacDay AlmanacDayOf(int16_t year, int16_t month, int16_t day) {
  AlmanacDay facts;
  facts.Year = year;
  facts.Month = month;
  facts.Day = day;
  facts.Days = DaysSinceEpoch(year, month, day);
  facts.Kanshi = KanshiOfDays(facts.Days);
  facts.Lunar = detail::LunarDateOf(year, month, day, detail::BuildMonthEnds(EntryOf(year)));
  facts.Solar = &SolarYearOf(year);
  return facts;
}

// Year, Month and Solar stay as they are, so the caller must stop at the month's last day. Day is
// raised before the lunar step, which takes the new day's number.
void StepWithinMonth(AlmanacDay& day, const MonthEnds& ends) {
  ++day.Day;
  ++day.Days;
  day.Kanshi = static_cast<int16_t>((day.Kanshi + 1) % 60);
  day.Lunar = detail::StepLunarDate(day.Lunar, day.Year, day.Month, day.Day, ends);
}

AlmanacDay CheckedAlmanacDay(const CivilDate& date) {
  CheckYear(date.Year);
  CheckMonth(date.Month);
  const auto year = static_cast<int16_t>(date.Year);
  const auto month = static_cast<int16_t>(date.Month);
  // Comes last because the upper bound depends on a valid year and month: 29 February 2023 fails
  // against 1..28.
  CheckRange("day", date.Day, 1, DaysInMonth(year, month));
  return AlmanacDayOf(year, month, static_cast<int16_t>(date.Day));
}

}  // namespace sovaki::detail
