// Known days of each almanac rule, as published almanacs give them, and the
// checks of the entry points' arguments.
#include "calendar/almanac.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/kanshi.h"
#include "calendar/sekki.h"

namespace sovaki {
namespace {

// Fields are not zero-padded, so expected days elsewhere in these tests are written like
// "2026-2-3", not "2026-02-03". Nothing is validated, which lets the out-of-range dates be printed
// too.
std::string ToString(const CivilDate& date) {
  return std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" +
         std::to_string(date.Day);
}

// Works for both the 雑節 and the 選日 sets, through the NameOf overload for each note type. Names
// come out in the set's own iteration order, and the tests compare whole vectors, so expected
// lists must follow that order and hold every note of the day.
template <typename Set>
std::vector<std::string_view> Names(Set set) {
  std::vector<std::string_view> names;
  for (auto note : set) names.push_back(NameOf(note));
  return names;
}

// Every day of a year whose notes satisfy `wanted`.
template <typename Predicate>
std::vector<std::string> DaysOfYear(int year, Predicate wanted) {
  std::vector<std::string> days;
  // Walking the months in order makes the result ascend by date, which the expected lists rely on.
  // A year outside the table makes NotesOfMonth throw.
  for (int month = 1; month <= 12; ++month) {
    const MonthNotes notes = NotesOfMonth(year, month);
    // Days is indexed from 0, so day 1 is Days[0]; DaysInMonth bounds the loop because months
    // differ in length.
    for (int d = 0; d < notes.DaysInMonth; ++d) {
      if (wanted(notes.Days[d])) days.push_back(ToString(notes.Days[d].Date));
    }
  }
  return days;
}

TEST(Kanshi, DaysAndYears) {
  // Both names are places in a 60-step cycle with 甲子 at 0. 2000-01-01 is 戊午, 54; 2024-01-01 is
  // 8766 days later, and (54 + 8766) % 60 = 0, 甲子. The year's name turns on 1 January, not at 立春:
  // 2024 gives (2024 - 1864) % 60 = 40, 甲辰, from its first day.
  const struct {
    CivilDate Date;
    std::string_view Day;
    std::string_view Year;
  } kCases[] = {
      {{2000, 1, 1}, "戊午", "庚辰"},  // the rule's own anchor
      {{2024, 1, 1}, "甲子", "甲辰"},  // a 甲子 day on New Year's Day
      {{2026, 12, 20}, "戊辰", "丙午"},
      {{1864, 3, 27}, "辛卯", "甲子"},   // 1864 begins a cycle of years
      {{1860, 1, 1}, "甲辰", "庚申"},    // the first day of the range
      {{2099, 12, 31}, "壬寅", "己未"},  // and the last
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToString(c.Date));
    const AlmanacNotes notes = NotesOf(c.Date);
    // Each name is checked twice, through the combined notes and through the single-rule
    // functions, so the two paths cannot drift apart.
    EXPECT_EQ(notes.DayKanshiName(), c.Day);
    EXPECT_EQ(notes.YearKanshiName(), c.Year);
    EXPECT_EQ(KanshiName(DayKanshiOf(c.Date)), c.Day);
    EXPECT_EQ(KanshiName(YearKanshiOf(c.Date.Year)), c.Year);
  }
  EXPECT_EQ(KanshiName(0), "甲子");
  EXPECT_EQ(KanshiName(59), "癸亥");
}

TEST(Sekki, DaysOf2026AndNearMidnight) {
  const struct {
    int Year;
    // Terms are numbered by the sun's longitude in steps of 15° from 春分 at 0, not by their order
    // in the calendar year: 夏至 is 6, 冬至 18, and January holds 19 and 20.
    int16_t Term;
    CivilDate Day;
  } kCases[] = {
      {2026, kShokan, {2026, 1, 5}},  {2026, 20, {2026, 1, 20}},  // 大寒
      {2026, kRisshun, {2026, 2, 4}}, {2026, kShunbun, {2026, 3, 20}},
      {2026, 6, {2026, 6, 21}},       {2026, kShubun, {2026, 9, 23}},  // 夏至
      {2026, 18, {2026, 12, 22}},                                      // 冬至
      {2021, kRisshun, {2021, 2, 3}},  // 23:58:45 JST, the first 3 February in 124 years
      {1897, kRisshun, {1897, 2, 3}},  // the one before it
      {1860, kShokan, {1860, 1, 6}},  {2099, 18, {2099, 12, 21}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(SolarTermNames[c.Term]) + " " + ToString(c.Day));
    // SolarTermDay and SolarTermOf are inverses on a term's day, so each row is checked in both
    // directions.
    EXPECT_TRUE(SolarTermDay(c.Year, c.Term) == c.Day);
    EXPECT_EQ(SolarTermOf(c.Day), c.Term);
    EXPECT_EQ(NotesOf(c.Day).SolarTermName(), SolarTermNames[c.Term]);
  }
  // 2026's 立春 at 05:02 JST, 2026-02-03 20:02 UTC.
  EXPECT_EQ(SolarTermMoment(2026, kRisshun) / 60, 1770148922 / 60);
  // The day after 立春 carries no term; its name must then be empty, not a lookup in SolarTermNames.
  EXPECT_EQ(SolarTermOf({2026, 2, 5}), kNoSolarTerm);
  EXPECT_EQ(NotesOf({2026, 2, 5}).SolarTermName(), "");
}

// A month begins on the very day of its term, hence the pairs of neighbouring days. 1860-01-01
// comes before that year's 小寒 on 6 January, so it belongs to the 子月 begun in 1859, a year the
// table does not cover.
TEST(Sekki, SolarMonthsBeginOnTheirTerms) {
  const struct {
    CivilDate Date;
    std::string_view Month;
  } kCases[] = {
      {{2026, 1, 4}, "子月"},  {{2026, 1, 5}, "丑月"},   // 小寒
      {{2026, 2, 3}, "丑月"},  {{2026, 2, 4}, "寅月"},   // 立春
      {{2026, 3, 5}, "卯月"},  {{2026, 5, 5}, "巳月"},   // 啓蟄, 立夏
      {{2026, 12, 7}, "子月"}, {{2026, 12, 6}, "亥月"},  // 大雪
      {{1860, 1, 1}, "子月"},  {{2099, 12, 31}, "子月"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToString(c.Date));
    EXPECT_EQ(SolarMonthNames[SolarMonthOf(c.Date)], c.Month);
  }
}

TEST(Zassetsu, DaysOf2026) {
  // Several rows count from 立春, 4 February in 2026: 節分 is the day before, 八十八夜 87 days after (2
  // May), 二百十日 209 days after (1 September). The 彼岸 rows lie three days either side of each
  // equinox.
  const struct {
    Zassetsu Note;
    std::vector<std::string> Days;
  } kCases[] = {
      {Zassetsu::Setsubun, {"2026-2-3"}},
      {Zassetsu::HiganNoIri, {"2026-3-17", "2026-9-20"}},
      {Zassetsu::HiganNoChunichi, {"2026-3-20", "2026-9-23"}},
      {Zassetsu::HiganNoAke, {"2026-3-23", "2026-9-26"}},
      {Zassetsu::Hachijuhachiya, {"2026-5-2"}},
      {Zassetsu::Nyubai, {"2026-6-11"}},
      {Zassetsu::Hangesho, {"2026-7-2"}},
      {Zassetsu::Nihyakutoka, {"2026-9-1"}},
      {Zassetsu::Nihyakuhatsuka, {"2026-9-11"}},
      {Zassetsu::DoyoNoIri, {"2026-1-17", "2026-4-17", "2026-7-20", "2026-10-20"}},
      // Spring's 土用 has two 丑 days; 2026-01-15, a 丑 day before 土用, is none.
      {Zassetsu::DoyoNoUshi, {"2026-1-27", "2026-4-21", "2026-5-3", "2026-7-26", "2026-10-30"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(NameOf(c.Note)));
    // The whole year is scanned, so a surplus day fails as surely as a missing one.
    EXPECT_EQ(DaysOfYear(2026, [&](const AlmanacNotes& n) { return n.Zassetsu.Has(c.Note); }),
              c.Days);
  }
  // 2021's 立春 on 3 February moves 節分 to the 2nd.
  EXPECT_EQ(Names(ZassetsuOf({2021, 2, 2})), std::vector<std::string_view>{"節分"});
  // One day can carry two notes.
  EXPECT_EQ(Names(ZassetsuOf({2024, 5, 1})),
            (std::vector<std::string_view>{"八十八夜", "土用の丑の日"}));
}

TEST(Senjitsu, DaysOf2026) {
  const SenjitsuSet both = {Senjitsu::Ichiryumanbai, Senjitsu::Tensha};
  EXPECT_EQ(DaysOfYear(2026, [&](const AlmanacNotes& n) { return n.Senjitsu.HasAll(both); }),
            (std::vector<std::string>{"2026-3-5", "2026-7-19", "2026-10-1", "2026-12-16"}));
  // 天赦日 depends on the season. 4 May, the eve of 立夏, still counts by spring's 戊寅; 20 May, 16 days
  // later, is 甲午 and counts by summer's.
  EXPECT_EQ(
      DaysOfYear(2026, [](const AlmanacNotes& n) { return n.Senjitsu.Has(Senjitsu::Tensha); }),
      (std::vector<std::string>{"2026-3-5", "2026-5-4", "2026-5-20", "2026-7-19", "2026-10-1",
                                "2026-12-16"}));

  const struct {
    CivilDate Date;
    // The full list of the day's notes; an empty list means that the day must have none.
    std::vector<std::string_view> Names;
  } kCases[] = {
      // 啓蟄, a 戊寅 day: 卯月's 寅 is both 一粒万倍日 and 三隣亡.
      {{2026, 3, 5}, {"一粒万倍日", "天赦日", "三隣亡", "寅の日"}},
      {{2024, 1, 1}, {"一粒万倍日", "天赦日", "甲子の日"}},
      {{2024, 1, 6}, {"巳の日", "己巳の日"}},  // 小寒 that day: 丑月, where 巳 is nothing
      {{2026, 12, 20}, {}},
      // 不成就日 of a leap month counts as the month it repeats: 2023's
      // 閏2月 began on 3-22, so its days 2, 10, 18 and 26 are 3-23, 3-31,
      // 4-8 and 4-16.
      {{2023, 3, 23}, {"不成就日"}},
      {{2023, 3, 31}, {"不成就日"}},
      {{2023, 4, 8}, {"不成就日"}},
      {{2023, 4, 16}, {"不成就日"}},
      {{2023, 3, 24}, {"巳の日"}},
      // 万延元年閏3月1日: leap month 3, whose first 不成就日 is day 1.
      {{1860, 4, 21}, {"不成就日"}},
  };
  // Confirms the premise of the 2023 rows: 22 March is day 1 of the leap month, so 23 March is day
  // 2 and 24 March, day 3, is no 不成就日.
  const LunarDate leap = LunarDateOf(2023, 3, 22, BuildMonthEnds(YearEntryOf(2023)));
  EXPECT_EQ(LunarDateText(leap), "旧暦閏2月1日");
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToString(c.Date));
    EXPECT_EQ(Names(SenjitsuOf(c.Date)), c.Names);
    EXPECT_EQ(Names(NotesOf(c.Date).Senjitsu), c.Names);
  }
}

// Rows come mostly in pairs around a turn. A new era restarts only the year, at 元年, while month
// and day run on; before 1873 the year steps at the lunar New Year, so 1860-01-01 is still in
// 安政6年.
TEST(Wareki, EraTurnsAndFirstYears) {
  const struct {
    CivilDate Date;
    std::string_view Text;
  } kCases[] = {
      {{1860, 1, 1}, "安政6年12月9日"},     {{1860, 4, 7}, "安政7年3月17日"},
      {{1860, 4, 8}, "万延元年3月18日"},    {{1860, 4, 21}, "万延元年閏3月1日"},
      {{1861, 2, 10}, "万延2年1月1日"},     {{1861, 3, 28}, "万延2年2月18日"},
      {{1861, 3, 29}, "文久元年2月19日"},   {{1864, 3, 26}, "文久4年2月19日"},
      {{1864, 3, 27}, "元治元年2月20日"},   {{1865, 4, 30}, "元治2年4月6日"},
      {{1865, 5, 1}, "慶応元年4月7日"},     {{1868, 1, 24}, "慶応3年12月30日"},
      {{1868, 1, 25}, "明治元年1月1日"},  // 明治 reckoned from 慶応4年1月1日
      {{1868, 10, 23}, "明治元年9月8日"},   {{1872, 12, 31}, "明治5年12月2日"},
      {{1873, 1, 1}, "明治6年1月1日"},      {{1912, 7, 29}, "明治45年7月29日"},
      {{1912, 7, 30}, "大正元年7月30日"},   {{1926, 12, 24}, "大正15年12月24日"},
      {{1926, 12, 25}, "昭和元年12月25日"}, {{1927, 1, 1}, "昭和2年1月1日"},
      {{1989, 1, 7}, "昭和64年1月7日"},     {{1989, 1, 8}, "平成元年1月8日"},
      {{2019, 4, 30}, "平成31年4月30日"},   {{2019, 5, 1}, "令和元年5月1日"},
      {{2026, 12, 20}, "令和8年12月20日"},  {{2099, 12, 31}, "令和81年12月31日"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToString(c.Date));
    EXPECT_EQ(WarekiText(WarekiOf(c.Date)), c.Text);
    EXPECT_EQ(NotesOf(c.Date).WarekiText, c.Text);
  }
  // The reckoning switches between these two neighbouring days, which is why 明治5年12月2日 is followed
  // directly by 明治6年1月1日.
  EXPECT_TRUE(WarekiOf({1872, 12, 31}).IsLunar);
  EXPECT_FALSE(WarekiOf({1873, 1, 1}).IsLunar);
}

TEST(AlmanacArguments, OutsideTheTableOrTheMonth) {
  // One day beyond each end of the range, then a month and a day too low or too high. 29 February
  // fails only because 2026 is not a leap year.
  const CivilDate kBad[] = {{1859, 12, 31}, {2100, 1, 1},  {2026, 0, 1},
                            {2026, 13, 1},  {2026, 2, 29}, {2026, 4, 0}};
  for (const CivilDate& date : kBad) {
    SCOPED_TRACE(ToString(date));
    // Every entry point that takes a date must reject a bad one itself, since callers may use it
    // without NotesOf.
    EXPECT_THROW(NotesOf(date), std::out_of_range);
    EXPECT_THROW(DayKanshiOf(date), std::out_of_range);
    EXPECT_THROW(SolarTermOf(date), std::out_of_range);
    EXPECT_THROW(SolarMonthOf(date), std::out_of_range);
    EXPECT_THROW(ZassetsuOf(date), std::out_of_range);
    EXPECT_THROW(SenjitsuOf(date), std::out_of_range);
    EXPECT_THROW(WarekiOf(date), std::out_of_range);
  }
  EXPECT_NO_THROW(NotesOf({2024, 2, 29}));
  EXPECT_THROW(NotesOfMonth(1859, 12), std::out_of_range);
  EXPECT_THROW(NotesOfMonth(2026, 13), std::out_of_range);
  // Indexes start at 0, so the first invalid term is 24 and, below, the first invalid 干支 is 60.
  EXPECT_THROW(SolarTermDay(2026, 24), std::out_of_range);
  EXPECT_THROW(SolarTermMoment(2100, 0), std::out_of_range);
  EXPECT_THROW(YearKanshiOf(1859), std::out_of_range);
  EXPECT_THROW(KanshiName(60), std::out_of_range);
  try {
    NotesOf({2026, 2, 30});
    // Without this, a call that did not throw would let the test pass.
    FAIL();
  } catch (const std::out_of_range& e) {
    // The upper bound in the message is the length of the month in question, 28 for February 2026,
    // not a fixed 31.
    EXPECT_STREQ(e.what(), "day 30 outside 1..28");
  }
}

}  // namespace
}  // namespace sovaki
