// 和暦, the date by Japan's era names, for every day of 1860..2099.
//
// Before 1873 the official date was the lunisolar one, so a day's era year,
// month and day are those of its lunar date (calendar.h), the era year
// counting lunar years: 1860-01-01 is 安政6年12月9日, and a leap month is
// written with 閏 (万延元年閏3月1日). From 1873-01-01, which followed
// 明治5年12月2日 as 明治6年1月1日, the month and day are the Gregorian ones
// and the era year counts Gregorian years.
//
// An era runs from the day in Eras to the day before the next; its first
// year is 元年, and a new era year begins with each (lunar, then Gregorian)
// New Year's Day:
//   安政 (元年 the lunar year 1854)   万延 from 1860-04-08 (安政7年3月18日)
//   文久 from 1861-03-29             元治 from 1864-03-27
//   慶応 from 1865-05-01             明治, proclaimed 1868-10-23 and reckoned
//                                   from 慶応4年1月1日 = 1868-01-25
//   大正 from 1912-07-30             昭和 from 1926-12-25
//   平成 from 1989-01-08             令和 from 2019-05-01
// 明治 being reckoned from the lunar New Year, 1868 has no 慶応4年: the last
// day of 慶応 is 慶応3年12月30日 (1868-01-24).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace sovaki {

struct Era {
  std::string_view Name;
  CivilDate Start;    // the first Gregorian day counted in the era
  int16_t FirstYear;  // the year, lunar before 1873, that is the era's 元年
};

inline constexpr std::array<Era, 10> Eras = {{
    {"安政", {1855, 1, 15}, 1854},
    {"万延", {1860, 4, 8}, 1860},
    {"文久", {1861, 3, 29}, 1861},
    {"元治", {1864, 3, 27}, 1864},
    {"慶応", {1865, 5, 1}, 1865},
    {"明治", {1868, 1, 25}, 1868},
    {"大正", {1912, 7, 30}, 1912},
    {"昭和", {1926, 12, 25}, 1926},
    {"平成", {1989, 1, 8}, 1989},
    {"令和", {2019, 5, 1}, 2019},
}};

// The first day whose 和暦 is Gregorian.
inline constexpr CivilDate kFirstGregorianWareki = {1873, 1, 1};

struct Wareki {
  int16_t EraIndex = 0;  // into Eras
  int16_t Year = 0;      // 1 (元年) ..
  int16_t Month = 0;     // 1..12
  int16_t Day = 0;       // 1..31
  bool IsLeapMonth = false;
  bool IsLunar = false;  // a lunar date, before 1873
};

// Throws std::out_of_range, naming the argument, for a year outside
// 1860..2099, a month outside 1..12 or a day outside the month.
Wareki WarekiOf(const CivilDate& date);

// "令和8年12月20日", "昭和元年12月25日", "万延元年閏3月1日".
std::string WarekiText(const Wareki& wareki);

}  // namespace sovaki
