#include "calendar/find_days.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "calendar/almanac_core.h"
#include "calendar/checks.h"
#include "calendar/holidays.h"
#include "calendar/lunar_core.h"
#include "calendar/sekki.h"

namespace sovaki {
namespace {

// Months counted from year 0, so that a range is one run of numbers.
int MonthCountOf(const YearMonth& month) { return month.Year * 12 + month.Month - 1; }

int ClampedMonthCount(const YearMonth& month, const char* name) {
  detail::CheckRange(name, month.Month, 1, 12);
  return std::clamp(MonthCountOf(month), MonthCountOf({kFirstYear, 1}),
                    MonthCountOf({kLastYear, 12}));
}

bool NoneSet(const auto& choices) {
  return std::none_of(choices.begin(), choices.end(), [](bool chosen) { return chosen; });
}

// The conditions of a query as the walk over the days tests them, each
// skipped where it cannot exclude a day.
class Conditions {
 public:
  explicit Conditions(const DayQuery& query)
      : query_(query),
        anyLabel_(NoneSet(query.DayLabels)),
        anyWeekday_(NoneSet(query.Weekdays) && !query.Holidays),
        bySenjitsu_(!query.MustHold.Empty() || !query.MustNot.Empty()) {}

  bool Fit(const detail::AlmanacDay& day, int16_t weekday) const {  // weekday 1..7
    if (!anyLabel_ && !query_.DayLabels[static_cast<std::size_t>(detail::DayLabelOf(day.Lunar))])
      return false;
    if (!anyWeekday_ && !query_.Weekdays[static_cast<std::size_t>(weekday - 1)] &&
        !(query_.Holidays && !HolidayOf(day.Year, day.Month, day.Day).empty()))
      return false;
    return !bySenjitsu_ || FitSenjitsu(detail::SenjitsuOn(day, detail::SolarMonthOn(day)));
  }

 private:
  bool FitSenjitsu(SenjitsuSet notes) const {
    if (!notes.HasAll(query_.MustHold)) return false;
    for (Senjitsu note : query_.MustNot) {
      if (notes.Has(note)) return false;
    }
    return true;
  }

  const DayQuery& query_;
  bool anyLabel_;
  bool anyWeekday_;
  bool bySenjitsu_;
};

}  // namespace

std::vector<CivilDate> FindDays(const DayQuery& query) {
  const int first = ClampedMonthCount(query.From, "From.Month");
  const int last = ClampedMonthCount(query.To, "To.Month");
  const Conditions conditions(query);
  std::vector<CivilDate> days;
  MonthEnds ends;
  int16_t endsYear = 0;
  for (int count = first; count <= last; ++count) {
    const auto year = static_cast<int16_t>(count / 12);
    const auto month = static_cast<int16_t>(count % 12 + 1);
    if (year != endsYear) {
      ends = detail::BuildMonthEnds(detail::EntryOf(year));
      endsYear = year;
    }
    // Day 1 taken apart in full, each later day stepped on from the one
    // before, as the month's notes are.
    detail::AlmanacDay day = detail::AlmanacDayOf(year, month, 1);
    int16_t weekday = detail::WeekdayOf(detail::CivilDay(year, month, 1));  // 1..7
    const int16_t length = detail::DaysInMonth(year, month);
    for (;;) {
      if (conditions.Fit(day, weekday)) days.push_back({year, month, day.Day});
      if (day.Day == length) break;
      detail::StepWithinMonth(day, ends);
      weekday = static_cast<int16_t>(weekday % 7 + 1);
    }
  }
  return days;
}

}  // namespace sovaki
