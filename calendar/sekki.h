// 二十四節気, the 24 solar terms, and the solar months (節月) they begin.
//
// Term k (0..23) is the moment the Sun's apparent geocentric ecliptic
// longitude reaches 15°·k, and the term's day is the day in Japan Standard
// Time (UTC+9) that holds that moment: 0 春分 at 0°, 清明, 穀雨, 立夏, 小満, 芒種,
// 夏至, 小暑, 大暑, 立秋, 処暑, 白露, 秋分, 寒露, 霜降, 立冬, 小雪, 大雪, 冬至, 小寒,
// 大寒, 21 立春 at 315°, 雨水, 23 啓蟄 at 345°. Each term falls once in every
// Gregorian year.
//
// The moments come from a table the build computes with ERFA (the IAU SOFA
// routines): the Earth's ephemeris eraEpv00, aberration, and the IAU
// 2006/2000A precession and nutation onto the true ecliptic and equinox of
// date, with ΔT from the polynomials of Espenak and Meeus (2006);
// calendar/generate/solar_events_generate.cpp says how. A term whose moment
// lies within a few minutes of a JST midnight may fall on the other day in
// another almanac, by its ΔT or its solar theory.
//
// The solar months: a 節 (the terms of odd k, from 小寒 and 立春 every
// second term) begins a month, 寅月 from 立春, 卯月 from 啓蟄, 辰月 清明, 巳月
// 立夏, 午月 芒種, 未月 小暑, 申月 立秋, 酉月 白露, 戌月 寒露, 亥月 立冬, 子月 大雪,
// 丑月 小寒; a day belongs to the month of the last 節 on or before it.
// They are numbered 0 寅月 .. 11 丑月.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/calendar.h"

namespace sovaki {

// Indexed by term 0..23, 15° apart from 春分.
inline constexpr std::array<std::string_view, 24> SolarTermNames = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};

inline constexpr int16_t kShunbun = 0;   // 春分
inline constexpr int16_t kRikka = 3;     // 立夏
inline constexpr int16_t kRisshu = 9;    // 立秋
inline constexpr int16_t kShubun = 12;   // 秋分
inline constexpr int16_t kRitto = 15;    // 立冬
inline constexpr int16_t kShokan = 19;   // 小寒
inline constexpr int16_t kRisshun = 21;  // 立春
inline constexpr int16_t kNoSolarTerm = -1;

// Indexed by solar month 0..11, 寅月 first.
inline constexpr std::array<std::string_view, 12> SolarMonthNames = {
    "寅月", "卯月", "辰月", "巳月", "午月", "未月", "申月", "酉月", "戌月", "亥月", "子月", "丑月"};

// The term whose day this is (0..23), or kNoSolarTerm. Throws
// std::out_of_range, naming the argument, for a year outside 1860..2099, a
// month outside 1..12 or a day outside the month; so do all below.
int16_t SolarTermOf(const CivilDate& date);

// The day of term 0..23 in a Gregorian year 1860..2099.
CivilDate SolarTermDay(int year, int term);

// The moment of term 0..23 in a Gregorian year, in seconds since
// 1970-01-01 00:00 UTC.
int64_t SolarTermMoment(int year, int term);

// The solar month of a day, 0 寅月 .. 11 丑月.
int16_t SolarMonthOf(const CivilDate& date);

}  // namespace sovaki
