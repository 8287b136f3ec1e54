#include "calendar/senjitsu.h"

#include <array>
#include <cstddef>

#include "calendar/almanac_core.h"
#include "calendar/kanshi.h"

namespace sovaki {
namespace {

// 一粒万倍日: the two branches of each solar month, 寅月 first.
constexpr std::array<std::array<int16_t, 2>, 12> kIchiryumanbaiBranches = {{
    {1, 6},   // 寅月 丑・午
    {9, 2},   // 卯月 酉・寅
    {0, 3},   // 辰月 子・卯
    {3, 4},   // 巳月 卯・辰
    {5, 6},   // 午月 巳・午
    {9, 6},   // 未月 酉・午
    {0, 7},   // 申月 子・未
    {3, 8},   // 酉月 卯・申
    {9, 6},   // 戌月 酉・午
    {9, 10},  // 亥月 酉・戌
    {11, 0},  // 子月 亥・子
    {3, 0},   // 丑月 卯・子
}};

// 天赦日: the 干支 of each season, spring first.
constexpr std::array<int16_t, 4> kTenshaKanshi = {
    KanshiIndex(4, 2),  // 戊寅
    KanshiIndex(0, 6),  // 甲午
    KanshiIndex(4, 8),  // 戊申
    KanshiIndex(0, 0),  // 甲子
};

// 三隣亡: the branch by solar month mod 3 (寅・巳・申・亥月 are 0).
constexpr std::array<int16_t, 3> kSanrinboBranches = {11, 2, 6};  // 亥 寅 午

// 不成就日: the first of its days in lunar months 1..6 (7..12 repeat them);
// the rest follow every eight days.
constexpr std::array<int16_t, 6> kFujojuFirstDay = {3, 2, 1, 4, 5, 6};

constexpr int16_t kTsuchinotomi = KanshiIndex(5, kBranchMi);  // 己巳
constexpr int16_t kKinoene = KanshiIndex(0, 0);               // 甲子

}  // namespace

namespace detail {

SenjitsuSet SenjitsuOn(const AlmanacDay& day, int16_t solarMonth) {
  const int16_t branch = BranchOf(day.Kanshi);
  const auto month = static_cast<std::size_t>(solarMonth);
  SenjitsuSet notes;
  if (branch == kIchiryumanbaiBranches[month][0] || branch == kIchiryumanbaiBranches[month][1]) {
    notes.Add(Senjitsu::Ichiryumanbai);
  }
  if (day.Kanshi == kTenshaKanshi[month / 3]) notes.Add(Senjitsu::Tensha);
  if (branch == kSanrinboBranches[month % 3]) notes.Add(Senjitsu::Sanrinbo);
  const int16_t first = kFujojuFirstDay[static_cast<std::size_t>((day.Lunar.LunarMonth - 1) % 6)];
  if (day.Lunar.LunarDay >= first && (day.Lunar.LunarDay - first) % 8 == 0) {
    notes.Add(Senjitsu::Fujoju);
  }
  if (branch == kBranchTora) notes.Add(Senjitsu::Tora);
  if (branch == kBranchMi) notes.Add(Senjitsu::Mi);
  if (day.Kanshi == kTsuchinotomi) notes.Add(Senjitsu::Tsuchinotomi);
  if (day.Kanshi == kKinoene) notes.Add(Senjitsu::Kinoene);
  return notes;
}

}  // namespace detail

SenjitsuSet SenjitsuOf(const CivilDate& date) {
  const detail::AlmanacDay day = detail::CheckedAlmanacDay(date);
  return detail::SenjitsuOn(day, detail::SolarMonthOn(day));
}

}  // namespace sovaki
