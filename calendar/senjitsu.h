// 選日, the days an almanac marks as lucky or unlucky for an undertaking, by
// the solar month (節月, sekki.h: 0 寅月 .. 11 丑月), the day's 干支 (kanshi.h)
// and its lunar date (calendar.h). Almanacs differ in some of these tables;
// these are the ones used here.
//
// 一粒万倍日, by the day's branch in each solar month:
//   寅月 丑・午  卯月 酉・寅  辰月 子・卯  巳月 卯・辰  午月 巳・午  未月 酉・午
//   申月 子・未  酉月 卯・申  戌月 酉・午  亥月 酉・戌  子月 亥・子  丑月 卯・子
// 天赦日: 戊寅 in spring (寅卯辰月, from 立春 to the day before 立夏), 甲午 in
//   summer (巳午未月, from 立夏), 戊申 in autumn (申酉戌月, from 立秋), 甲子
//   in winter (亥子丑月, from 立冬).
// 三隣亡, by the day's branch: 亥 in 寅・巳・申・亥月, 寅 in 卯・午・酉・子月,
//   午 in 辰・未・戌・丑月.
// 不成就日, by the lunar month (a leap month counting as the month it
//   repeats) and day: months 1 and 7 days 3, 11, 19, 27; 2 and 8 days 2, 10,
//   18, 26; 3 and 9 days 1, 9, 17, 25; 4 and 10 days 4, 12, 20, 28; 5 and 11
//   days 5, 13, 21, 29; 6 and 12 days 6, 14, 22, 30.
// 寅の日 and 巳の日 by the day's branch; 己巳の日 and 甲子の日 by its 干支
//   (a 己巳の日 is a 巳の日 too).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/note_set.h"

namespace sovaki {

enum class Senjitsu : uint8_t {
  Ichiryumanbai,
  Tensha,
  Sanrinbo,
  Fujoju,
  Tora,
  Mi,
  Tsuchinotomi,
  Kinoene,
  Count
};

using SenjitsuSet = NoteSet<Senjitsu>;

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Senjitsu::Count)>
    SenjitsuNames = {"一粒万倍日", "天赦日", "三隣亡",   "不成就日",
                     "寅の日",     "巳の日", "己巳の日", "甲子の日"};

constexpr std::string_view NameOf(Senjitsu note) {
  return SenjitsuNames[static_cast<std::size_t>(note)];
}

// The 選日 of a day. Throws std::out_of_range, naming the argument, for a
// year outside 1860..2099, a month outside 1..12 or a day outside the month.
SenjitsuSet SenjitsuOf(const CivilDate& date);

}  // namespace sovaki
