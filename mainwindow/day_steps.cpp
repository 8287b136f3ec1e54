#include "mainwindow/day_steps.h"

#include "calendar/calendar.h"

namespace sovaki {
namespace {

// One day on, or back, across month and year ends.
std::optional<CivilDate> NextDay(CivilDate d, int direction) {
  d.Day += direction;
  if (d.Day < 1) {
    if (--d.Month < 1) {
      d.Month = 12;
      --d.Year;
    }
    if (d.Year < kFirstYear) return std::nullopt;
    d.Day = DaysInMonth(d.Year, d.Month);
  } else if (d.Day > DaysInMonth(d.Year, d.Month)) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
    }
    if (d.Year > kLastYear) return std::nullopt;
  }
  return d;
}

// The day labels of the month of a date, read from its grid once a month.
class Labels {
 public:
  int16_t Of(const CivilDate& d) {
    if (d.Year != grid_.Year || d.Month != grid_.Month)
      grid_ = ComputeMonthGrid(d.Year, d.Month, 0);
    for (const GridCell& cell : grid_.Cells) {
      if (cell.Day == d.Day) return cell.DayLabel;
    }
    return -1;
  }

 private:
  MonthGrid grid_;
};

}  // namespace

std::optional<CivilDate> StepDay(const CivilDate& from, DayStep step) {
  const int direction = step == DayStep::Previous || step == DayStep::PreviousSameLabel ? -1 : 1;
  std::optional<CivilDate> to = NextDay(from, direction);
  if (step == DayStep::Previous || step == DayStep::Next) return to;
  Labels labels;
  const int16_t label = labels.Of(from);
  // The labels run on by one a day and restart at each lunar month, so the
  // same label comes back within a few days.
  while (to && labels.Of(*to) != label) to = NextDay(*to, direction);
  return to;
}

}  // namespace sovaki
