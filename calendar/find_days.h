// Finding the days that fit a set of conditions: the query behind the
// window's 日を探す, over whole months of 1860-01..2099-12.
//
// A day fits when every one of these holds:
// - its day label (calendar.h) is one of DayLabels; none checked is any label;
// - its weekday is one of Weekdays, or Holidays is set and it is a national
//   holiday (holidays.h): the holidays are one more choice beside the
//   weekdays, so "大安 on 土, 日 or 祝" is DayLabels {大安}, Weekdays {土, 日}
//   and Holidays; no weekday and no Holidays is any day;
// - it has every 選日 (senjitsu.h) of MustHold and none of MustNot: a 選日 in
//   both leaves no day;
// - it lies in the months From..To, both whole and both included, after each
//   is moved to the nearest end of 1860-01..2099-12 if it lies outside; From
//   after To leaves no day.
// The days come in their order: with no condition, the whole table's 240
// years are 87,659 days.
#pragma once

#include <array>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/senjitsu.h"

namespace sovaki {

struct DayQuery {
  std::array<bool, 6> DayLabels{};  // by day label 0..5, 先勝 first
  std::array<bool, 7> Weekdays{};   // by weekday 1 Sunday .. 7 Saturday, at weekday - 1
  bool Holidays = false;
  SenjitsuSet MustHold;
  SenjitsuSet MustNot;
  YearMonth From{kFirstYear, 1};
  YearMonth To{kLastYear, 12};
};

// Throws std::out_of_range, naming the argument, for a month of From or To
// outside 1..12.
std::vector<CivilDate> FindDays(const DayQuery& query);

}  // namespace sovaki
