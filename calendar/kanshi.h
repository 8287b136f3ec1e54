// 干支, the sexagenary cycle that names days and years.
//
// A cycle index runs 0..59, 0 being 甲子; its stem is index mod 10, from
// 甲乙丙丁戊己庚辛壬癸, its branch index mod 12, from 子丑寅卯辰巳午未申酉戌亥,
// and its name is the stem followed by the branch (甲子, 乙丑, … 癸亥).
//
// Of a day: (JDN + 49) mod 60, JDN being the day's Julian Day Number, so
// that 2000-01-01 (JDN 2451545) is 54, 戊午, and each day steps the cycle on
// by one. Of a year: (year − 4) mod 60 by the Gregorian year, whatever the
// lunar or solar year: 2026 is 42, 丙午.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/calendar.h"

namespace sovaki {

inline constexpr std::array<std::string_view, 10> StemNames = {"甲", "乙", "丙", "丁", "戊",
                                                               "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> BranchNames = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// Branch indexes the almanac's rules speak of.
inline constexpr int16_t kBranchUshi = 1;  // 丑
inline constexpr int16_t kBranchTora = 2;  // 寅
inline constexpr int16_t kBranchMi = 5;    // 巳

// The cycle index (0..59) of a stem 0..9 and a branch 0..11 of the same
// parity: 甲子 is KanshiIndex(0, 0) = 0, 戊午 KanshiIndex(4, 6) = 54.
constexpr int16_t KanshiIndex(int stem, int branch) {
  // The index is the one number below 60 that leaves both remainders; six
  // steps of ten from the stem reach it.
  int index = stem;
  while (index % 12 != branch) index += 10;
  return static_cast<int16_t>(index);
}

constexpr int16_t StemOf(int16_t kanshi) { return static_cast<int16_t>(kanshi % 10); }
constexpr int16_t BranchOf(int16_t kanshi) { return static_cast<int16_t>(kanshi % 12); }

// "甲子" .. "癸亥" for an index 0..59; throws std::out_of_range outside.
std::string_view KanshiName(int kanshi);

// The 干支 of a day and of a Gregorian year. Throw std::out_of_range, naming
// the argument, for a year outside 1860..2099, a month outside 1..12 or a
// day outside the month.
int16_t DayKanshiOf(const CivilDate& date);
int16_t YearKanshiOf(int year);

}  // namespace sovaki
