// A walk over every day from 1860-01-01 to 2099-12-31 that checks each
// almanac rule both ways: every day the rule names satisfies it, and every
// day that satisfies it is named. The test reckons each rule its own way,
// from the rule's wording: the cycle and the solar month as counters stepped
// day by day, the 雑節 from the terms' days, the 選日 from tables written as
// the almanacs write them.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "calendar/almanac.h"
#include "calendar/almanac_core.h"
#include "calendar/kanshi.h"
#include "calendar/sekki.h"

namespace sovaki {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

int32_t Count(const CivilDate& date) {
  return detail::DaysSinceEpoch(date.Year, date.Month, date.Day);
}

int BranchNamed(std::string_view name) {
  for (std::size_t b = 0; b < BranchNames.size(); ++b) {
    if (BranchNames[b] == name) return static_cast<int>(b);
  }
  ADD_FAILURE() << "no branch " << name;
  return -1;
}

int KanshiNamed(std::string_view name) {
  for (int k = 0; k < 60; ++k) {
    if (KanshiName(k) == name) return k;
  }
  ADD_FAILURE() << "no 干支 " << name;
  return -1;
}

// 一粒万倍日 by solar month, 寅月 first: its two branches.
constexpr std::array<std::string_view, 12> kIchiryumanbai = {
    "丑午", "酉寅", "子卯", "卯辰", "巳午", "酉午", "子未", "卯申", "酉午", "酉戌", "亥子", "卯子"};
// 天赦日 by season, spring (寅卯辰月) first.
constexpr std::array<std::string_view, 4> kTensha = {"戊寅", "甲午", "戊申", "甲子"};
// 三隣亡 by solar month: 寅 巳 申 亥月 亥, 卯 午 酉 子月 寅, 辰 未 戌 丑月 午.
constexpr std::array<std::string_view, 12> kSanrinbo = {"亥", "寅", "午", "亥", "寅", "午",
                                                        "亥", "寅", "午", "亥", "寅", "午"};
// 不成就日 by lunar month 1..12: its days.
const std::array<std::set<int>, 13> kFujoju = {{{},
                                                {3, 11, 19, 27},
                                                {2, 10, 18, 26},
                                                {1, 9, 17, 25},
                                                {4, 12, 20, 28},
                                                {5, 13, 21, 29},
                                                {6, 14, 22, 30},
                                                {3, 11, 19, 27},
                                                {2, 10, 18, 26},
                                                {1, 9, 17, 25},
                                                {4, 12, 20, 28},
                                                {5, 13, 21, 29},
                                                {6, 14, 22, 30}}};

// The days each 雑節 falls on, from the days of the terms and of the
// table's own longitudes.
std::map<Zassetsu, std::set<int32_t>> ZassetsuDays() {
  std::map<Zassetsu, std::set<int32_t>> days;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const auto term = [&](int16_t k) { return Count(SolarTermDay(year, k)); };
    const detail::SolarYear& solar = detail::SolarYearOf(static_cast<int16_t>(year));
    const int32_t risshun = term(kRisshun);
    days[Zassetsu::Setsubun].insert(risshun - 1);
    for (const int16_t equinox : {kShunbun, kShubun}) {
      days[Zassetsu::HiganNoIri].insert(term(equinox) - 3);
      days[Zassetsu::HiganNoChunichi].insert(term(equinox));
      days[Zassetsu::HiganNoAke].insert(term(equinox) + 3);
    }
    days[Zassetsu::Hachijuhachiya].insert(risshun + 87);
    days[Zassetsu::Nihyakutoka].insert(risshun + 209);
    days[Zassetsu::Nihyakuhatsuka].insert(risshun + 219);
    days[Zassetsu::Nyubai].insert(solar[detail::kNyubai]);
    days[Zassetsu::Hangesho].insert(solar[detail::kHangesho]);
    // Each longitude of its own lies between the two terms around it.
    EXPECT_TRUE(term(5) < solar[detail::kNyubai] && solar[detail::kNyubai] < term(6)) << year;
    EXPECT_TRUE(term(6) < solar[detail::kHangesho] && solar[detail::kHangesho] <= term(7)) << year;
    const struct {
      std::size_t Start;
      int16_t Before;  // the term 3° after the start
      int16_t End;
    } kDoyo[] = {{detail::kSpringDoyo, 2, kRikka},
                 {detail::kSummerDoyo, 8, kRisshu},
                 {detail::kAutumnDoyo, 14, kRitto},
                 {detail::kWinterDoyo, 20, kRisshun}};
    for (const auto& doyo : kDoyo) {
      const int32_t start = solar[doyo.Start];
      EXPECT_TRUE(start >= term(doyo.Before) - 4 && start <= term(doyo.Before) - 2) << year;
      days[Zassetsu::DoyoNoIri].insert(start);
      for (int32_t d = start; d < term(doyo.End); ++d) {
        if (detail::KanshiOfDays(d) % 12 == 1) days[Zassetsu::DoyoNoUshi].insert(d);
      }
    }
  }
  return days;
}

void ExpectSameNotes(const AlmanacNotes& a, const AlmanacNotes& b) {
  EXPECT_EQ(a.DayKanshi, b.DayKanshi);
  EXPECT_EQ(a.YearKanshi, b.YearKanshi);
  EXPECT_EQ(a.SolarTerm, b.SolarTerm);
  EXPECT_EQ(a.SolarMonth, b.SolarMonth);
  EXPECT_TRUE(a.Zassetsu == b.Zassetsu);
  EXPECT_TRUE(a.Senjitsu == b.Senjitsu);
  EXPECT_EQ(a.WarekiText, b.WarekiText);
}

TEST(AlmanacWalk, EveryRuleBothWays) {
  std::map<int32_t, int16_t> termDays;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int16_t k = 0; k < 24; ++k) termDays[Count(SolarTermDay(year, k))] = k;
  }
  ASSERT_EQ(termDays.size(), 240u * 24);  // no two terms on one day
  const std::map<Zassetsu, std::set<int32_t>> zassetsuDays = ZassetsuDays();

  int kanshi = KanshiNamed("甲辰");  // 1860-01-01
  int solarMonth = 10;               // 子月, from 1859's 大雪
  int lastTerm = -1;
  int32_t lastTermDay = 0;
  AlmanacNotes before;
  int days = 0;
  int daysAfterFailure = 0;  // once a day fails, a few more are shown, not thousands
  for (int year = kFirstYear; year <= kLastYear && daysAfterFailure < 10; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthNotes monthNotes = NotesOfMonth(year, month);
      for (int d = 1; d <= monthNotes.DaysInMonth && daysAfterFailure < 10; ++d, ++days) {
        const CivilDate date{year, month, d};
        const AlmanacNotes& notes = monthNotes.Days[static_cast<std::size_t>(d - 1)];
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(d));
        const int32_t n = Count(date);
        ExpectSameNotes(notes, NotesOf(date));

        // 干支: one step a day; the year's by the Gregorian year, 1864 甲子.
        EXPECT_EQ(notes.DayKanshi, kanshi);
        EXPECT_EQ(notes.YearKanshi, ((year - 1864) % 60 + 60) % 60);

        // 節気: on its day and no other, in order, a fortnight apart.
        const auto term = termDays.find(n);
        EXPECT_EQ(notes.SolarTerm, term == termDays.end() ? kNoSolarTerm : term->second);
        if (notes.SolarTerm != kNoSolarTerm) {
          if (lastTerm >= 0) {
            EXPECT_EQ(notes.SolarTerm, (lastTerm + 1) % 24);
            EXPECT_GE(n - lastTermDay, 14);
            EXPECT_LE(n - lastTermDay, 16);
          }
          lastTerm = notes.SolarTerm;
          lastTermDay = n;
          // A 節 begins its solar month.
          if (notes.SolarTerm % 2 == 1) solarMonth = ((notes.SolarTerm - 21) / 2 + 12) % 12;
        }
        EXPECT_EQ(notes.SolarMonth, solarMonth);

        // 雑節.
        for (const auto& [note, noteDays] : zassetsuDays) {
          EXPECT_EQ(notes.Zassetsu.Has(note), noteDays.count(n) == 1) << NameOf(note);
        }

        // 選日.
        const int branch = kanshi % 12;
        const std::string_view ichiryu = kIchiryumanbai[static_cast<std::size_t>(solarMonth)];
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Ichiryumanbai),
                  branch == BranchNamed(ichiryu.substr(0, 3)) ||
                      branch == BranchNamed(ichiryu.substr(3)));
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Tensha),
                  kanshi == KanshiNamed(kTensha[static_cast<std::size_t>(solarMonth / 3)]));
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Sanrinbo),
                  branch == BranchNamed(kSanrinbo[static_cast<std::size_t>(solarMonth)]));
        const LunarDate lunar = LunarDateOf(year, month, d, BuildMonthEnds(YearEntryOf(year)));
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Fujoju),
                  kFujoju[static_cast<std::size_t>(lunar.LunarMonth)].count(lunar.LunarDay) == 1);
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Tora), branch == BranchNamed("寅"));
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Mi), branch == BranchNamed("巳"));
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Tsuchinotomi), kanshi == KanshiNamed("己巳"));
        EXPECT_EQ(notes.Senjitsu.Has(Senjitsu::Kinoene), kanshi == KanshiNamed("甲子"));

        // 和暦: the lunar date before 1873, the Gregorian one from then on;
        // the era year steps on at New Year's Day, and a new era begins at
        // 元年 on its first day.
        const Wareki& wareki = notes.Wareki;
        const bool lunarReckoning = year < 1873;
        EXPECT_EQ(wareki.IsLunar, lunarReckoning);
        EXPECT_EQ(wareki.Month, lunarReckoning ? lunar.LunarMonth : month);
        EXPECT_EQ(wareki.Day, lunarReckoning ? lunar.LunarDay : d);
        EXPECT_EQ(wareki.IsLeapMonth, lunarReckoning && lunar.IsLeapMonth);
        const Era& era = Eras[static_cast<std::size_t>(wareki.EraIndex)];
        if (days > 0) {
          const Wareki& previous = before.Wareki;
          const bool newEra = date.Year == era.Start.Year && date.Month == era.Start.Month &&
                              date.Day == era.Start.Day;
          const bool newYear = wareki.Month == 1 && wareki.Day == 1 && !wareki.IsLeapMonth;
          if (newEra) {
            EXPECT_EQ(wareki.EraIndex, previous.EraIndex + 1);
            EXPECT_EQ(wareki.Year, 1);
          } else {
            EXPECT_EQ(wareki.EraIndex, previous.EraIndex);
            EXPECT_EQ(wareki.Year, previous.Year + (newYear ? 1 : 0));
          }
          const std::string yearText = wareki.Year == 1 ? "元" : std::to_string(wareki.Year);
          EXPECT_EQ(notes.WarekiText,
                    std::string(era.Name) + yearText + "年" + (wareki.IsLeapMonth ? "閏" : "") +
                        std::to_string(wareki.Month) + "月" + std::to_string(wareki.Day) + "日");
        }

        before = notes;
        kanshi = (kanshi + 1) % 60;
        if (::testing::Test::HasFailure()) ++daysAfterFailure;
      }
    }
  }
  EXPECT_EQ(days, 87659);
  EXPECT_EQ(before.WarekiText, "令和81年12月31日");
}

}  // namespace
}  // namespace sovaki
