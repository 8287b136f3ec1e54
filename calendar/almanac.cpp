/*
 * Turns a Gregorian day into its full set of notes. Both entry points first build an AlmanacDay
 * and hand it to one shared filler, so the same rules apply whether a day is asked for alone or
 * within its month. The month path checks its arguments once, takes day 1 apart and then moves
 * that same AlmanacDay forward.
 */
#include "calendar/almanac.h"

#include "calendar/almanac_core.h"
#include "calendar/checks.h"
#include "calendar/kanshi.h"
#include "calendar/lunar_core.h"
#include "calendar/sekki.h"

namespace sovaki {
namespace {

void FillNotes(const detail::AlmanacDay& day, AlmanacNotes& notes) {
  notes.Date = {day.Year, day.Month, day.Day};
  notes.DayKanshi = day.Kanshi;
  // Reckoned from the Gregorian year, so it changes on 1 January: 2024 gives (2024 − 4) mod 60 =
  // 40.
  notes.YearKanshi = detail::KanshiOfYear(day.Year);
  notes.SolarTerm = detail::SolarTermOn(day);
  notes.SolarMonth = detail::SolarMonthOn(day);
  notes.Zassetsu = detail::ZassetsuOn(day);
  // Needs the solar month stored above, so SolarMonth has to be filled first.
  notes.Senjitsu = detail::SenjitsuOn(day, notes.SolarMonth);
  notes.Wareki = detail::WarekiOn(day);
  notes.WarekiText = WarekiText(notes.Wareki);
}

}  // namespace

std::string_view AlmanacNotes::DayKanshiName() const { return KanshiName(DayKanshi); }
std::string_view AlmanacNotes::YearKanshiName() const { return KanshiName(YearKanshi); }
// kNoSolarTerm is no index into the names, so it is tested before the lookup.
std::string_view AlmanacNotes::SolarTermName() const {
  return SolarTerm == kNoSolarTerm ? std::string_view{}
                                   : SolarTermNames[static_cast<std::size_t>(SolarTerm)];
}

AlmanacNotes NotesOf(const CivilDate& date) {
  AlmanacNotes notes;
  FillNotes(detail::CheckedAlmanacDay(date), notes);
  return notes;
}

MonthNotes NotesOfMonth(int year, int month) {
  detail::CheckYear(year);
  detail::CheckMonth(month);
  const auto y = static_cast<int16_t>(year);
  const auto m = static_cast<int16_t>(month);
  // In a month shorter than 31 days the entries past DaysInMonth keep their default values.
  MonthNotes result;
  result.DaysInMonth = detail::DaysInMonth(y, m);
  // Day 1 is taken apart in full; each later day steps on from the one
  // before, as the month grid steps its lunar dates.
  const MonthEnds ends = detail::BuildMonthEnds(detail::EntryOf(y));
  detail::AlmanacDay day = detail::AlmanacDayOf(y, m, 1);
  for (int16_t d = 1; d <= result.DaysInMonth; ++d) {
    if (d > 1) detail::StepWithinMonth(day, ends);
    FillNotes(day, result.Days[static_cast<std::size_t>(d - 1)]);
  }
  return result;
}

}  // namespace sovaki
