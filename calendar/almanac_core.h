// The almanac's rules on one day, without argument checks (internal to the
// library). A day is taken apart once into what the rules read; NotesOf
// does that for one day, NotesOfMonth steps it through a month.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/senjitsu.h"
#include "calendar/solar_events.h"
#include "calendar/wareki.h"
#include "calendar/zassetsu.h"

namespace sovaki::detail {

// The one count of days the almanac reckons in: days since 1970-01-01, as
// std::chrono::sys_days counts them.
constexpr int32_t DaysSinceEpoch(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return std::chrono::sys_days{date}.time_since_epoch().count();
}

// (JDN + 49) mod 60, JDN = days + 2440588.
constexpr int16_t KanshiOfDays(int32_t days) {
  return static_cast<int16_t>(((days + 2440588 + 49) % 60 + 60) % 60);
}

// (year − 4) mod 60, for a year 1860..2099.
constexpr int16_t KanshiOfYear(int year) { return static_cast<int16_t>((year - 4) % 60); }

// The JST day of each solar event of one Gregorian year, by event index.
using SolarYear = std::array<int32_t, kSolarEventCount>;
const SolarYear& SolarYearOf(int16_t year);  // 1860..2099

struct AlmanacDay {
  int16_t Year = 0;  // 1860..2099
  int16_t Month = 0;
  int16_t Day = 0;
  int32_t Days = 0;    // since 1970-01-01
  int16_t Kanshi = 0;  // 0..59
  LunarDate Lunar;     // from the year table
  const SolarYear* Solar = nullptr;
};

AlmanacDay AlmanacDayOf(int16_t year, int16_t month, int16_t day);
// The day after `day` in the same Gregorian month, stepped on from it rather
// than taken apart anew; `ends` are those of the day's year.
void StepWithinMonth(AlmanacDay& day, const MonthEnds& ends);
// The same after checking the date: throws std::out_of_range, naming the
// argument, for a year outside 1860..2099, a month outside 1..12 or a day
// outside the month.
AlmanacDay CheckedAlmanacDay(const CivilDate& date);

int16_t SolarTermOn(const AlmanacDay& day);   // 0..23 or kNoSolarTerm
int16_t SolarMonthOn(const AlmanacDay& day);  // 0..11
ZassetsuSet ZassetsuOn(const AlmanacDay& day);
SenjitsuSet SenjitsuOn(const AlmanacDay& day, int16_t solarMonth);
Wareki WarekiOn(const AlmanacDay& day);

}  // namespace sovaki::detail
