// The day query: known days of the conditions people search by, the range's
// ends, and every condition against a filter that takes each day of the
// table apart on its own through the public entry points.
#include "calendar/find_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/holidays.h"
#include "calendar/senjitsu.h"

namespace sovaki {
namespace {

constexpr int kDaian = 4;     // 大安
constexpr int kTomobiki = 1;  // 友引
constexpr int kSunday = 1;
constexpr int kSaturday = 7;

std::string ToString(const CivilDate& date) {
  return std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" +
         std::to_string(date.Day);
}

std::vector<std::string> Strings(const std::vector<CivilDate>& days) {
  std::vector<std::string> texts;
  for (const CivilDate& day : days) texts.push_back(ToString(day));
  return texts;
}

DayQuery Year(int year) {
  DayQuery query;
  query.From = {static_cast<int16_t>(year), 1};
  query.To = {static_cast<int16_t>(year), 12};
  return query;
}

// 大安 on a Saturday, a Sunday or a holiday.
DayQuery DaianOnWeekendsOrHolidays(DayQuery query) {
  query.DayLabels[kDaian] = true;
  query.Weekdays[kSunday - 1] = true;
  query.Weekdays[kSaturday - 1] = true;
  query.Holidays = true;
  return query;
}

TEST(DayQuery, KnownDays) {
  DayQuery luckiest = Year(2026);
  luckiest.MustHold = {Senjitsu::Ichiryumanbai, Senjitsu::Tensha};
  EXPECT_EQ(Strings(FindDays(luckiest)),
            (std::vector<std::string>{"2026-3-5", "2026-7-19", "2026-10-1", "2026-12-16"}));

  // January 2027: 元日 (a Friday) is 仏滅, so the month's first is the
  // Saturday after it; 1-11 成人の日 is no 大安.
  DayQuery january = DaianOnWeekendsOrHolidays(Year(2027));
  january.To = {2027, 1};
  const std::vector<std::string> days = Strings(FindDays(january));
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.front(), "2027-1-2");
  EXPECT_EQ(std::count(days.begin(), days.end(), "2027-1-1"), 0);
  EXPECT_EQ(std::count(days.begin(), days.end(), "2027-1-11"), 0);

  // Holidays alone before the holiday law: none.
  DayQuery holidays;
  holidays.Holidays = true;
  holidays.To = {1948, 6};
  EXPECT_TRUE(FindDays(holidays).empty());
  holidays.To = {1948, 9};
  EXPECT_EQ(Strings(FindDays(holidays)), (std::vector<std::string>{"1948-9-23"}));

  // A 選日 that must both hold and not hold.
  DayQuery contradiction;
  contradiction.MustHold = {Senjitsu::Tora};
  contradiction.MustNot = {Senjitsu::Tora};
  EXPECT_TRUE(FindDays(contradiction).empty());
}

TEST(DayQuery, RangeOfWholeMonths) {
  DayQuery february;
  february.From = {2026, 2};
  february.To = {2026, 2};
  const std::vector<CivilDate> found = FindDays(february);
  ASSERT_EQ(found.size(), 28u);
  EXPECT_EQ(found.front(), (CivilDate{2026, 2, 1}));
  EXPECT_EQ(found.back(), (CivilDate{2026, 2, 28}));

  DayQuery beyond;  // moved onto the table's ends
  beyond.From = {1700, 5};
  beyond.To = {2200, 1};
  const std::vector<CivilDate> all = FindDays(beyond);
  ASSERT_EQ(all.size(), 87659u);
  EXPECT_EQ(all.front(), (CivilDate{1860, 1, 1}));
  EXPECT_EQ(all.back(), (CivilDate{2099, 12, 31}));
  // One after another, no day left out: every day is the one after the day
  // before it.
  using namespace std::chrono;
  for (std::size_t k = 1; k < all.size(); ++k) {
    const auto previous = sys_days{year{all[k - 1].Year} / all[k - 1].Month / all[k - 1].Day};
    const auto current = sys_days{year{all[k].Year} / all[k].Month / all[k].Day};
    ASSERT_EQ(current - previous, days{1}) << ToString(all[k]);
  }

  DayQuery backwards;
  backwards.From = {2027, 1};
  backwards.To = {2026, 12};
  EXPECT_TRUE(FindDays(backwards).empty());

  DayQuery badMonth;
  badMonth.To = {2026, 13};
  EXPECT_THROW(FindDays(badMonth), std::out_of_range);
  badMonth.To = {2026, 12};
  badMonth.From = {2026, 0};
  EXPECT_THROW(FindDays(badMonth), std::out_of_range);
}

// The query's meaning, told day by day: each day of the range taken apart on
// its own, the conditions tested as the header states them.
std::vector<CivilDate> Filter(const DayQuery& query) {
  using namespace std::chrono;
  std::vector<CivilDate> found;
  const sys_days first{year{query.From.Year} / query.From.Month / 1};
  const sys_days final{year{query.To.Year} / query.To.Month / std::chrono::last};
  for (sys_days d = first; d <= final; d += days{1}) {
    const year_month_day ymd{d};
    const CivilDate date{static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
                         static_cast<int>(unsigned{ymd.day()})};
    const int label = DayLabelOf(
        LunarDateOf(date.Year, date.Month, date.Day, BuildMonthEnds(YearEntryOf(date.Year))));
    const int weekday = WeekdayOf(date.Year, date.Month, date.Day);
    const bool holiday = !HolidayOf(date.Year, date.Month, date.Day).empty();
    const SenjitsuSet senjitsu = SenjitsuOf(date);

    bool anyLabel = true, anyWeekday = !query.Holidays;
    for (bool chosen : query.DayLabels) anyLabel = anyLabel && !chosen;
    for (bool chosen : query.Weekdays) anyWeekday = anyWeekday && !chosen;
    bool fits = anyLabel || query.DayLabels[label];
    fits = fits && (anyWeekday || query.Weekdays[weekday - 1] || (query.Holidays && holiday));
    for (Senjitsu note : query.MustHold) fits = fits && senjitsu.Has(note);
    for (Senjitsu note : query.MustNot) fits = fits && !senjitsu.Has(note);
    if (fits) found.push_back(date);
  }
  return found;
}

TEST(DayQuery, EveryConditionAgainstTheDayByDayFilter) {
  struct Case {
    const char* name;
    DayQuery query;
  };
  std::vector<Case> cases;
  cases.push_back({"大安 on 土, 日 or 祝", DaianOnWeekendsOrHolidays({})});
  DayQuery notTomobiki;  // any label but 友引, on Saturdays
  for (int label = 0; label < 6; ++label) notTomobiki.DayLabels[label] = label != kTomobiki;
  notTomobiki.Weekdays[kSaturday - 1] = true;
  cases.push_back({"not 友引, on a 土", notTomobiki});
  DayQuery holidaysOnly;
  holidaysOnly.Holidays = true;
  cases.push_back({"祝 alone", holidaysOnly});
  DayQuery weekdays;  // Monday to Friday, not 三隣亡, not 不成就日
  for (int weekday = 2; weekday <= 6; ++weekday) weekdays.Weekdays[weekday - 1] = true;
  weekdays.MustNot = {Senjitsu::Sanrinbo, Senjitsu::Fujoju};
  cases.push_back({"月..金, neither 三隣亡 nor 不成就日", weekdays});
  DayQuery lucky;
  lucky.MustHold = {Senjitsu::Ichiryumanbai, Senjitsu::Tora};
  lucky.MustNot = {Senjitsu::Fujoju};
  cases.push_back({"一粒万倍日 and 寅の日, not 不成就日", lucky});
  DayQuery oneYear = DaianOnWeekendsOrHolidays(Year(2027));
  cases.push_back({"大安 on 土, 日 or 祝 in 2027", oneYear});
  DayQuery partOfYears;
  partOfYears.DayLabels[0] = partOfYears.DayLabels[5] = true;
  partOfYears.MustHold = {Senjitsu::Mi};
  partOfYears.From = {1899, 11};
  partOfYears.To = {1901, 3};
  cases.push_back({"先勝 or 赤口 on 巳の日, 1899-11..1901-03", partOfYears});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CivilDate> expected = Filter(c.query);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Strings(FindDays(c.query)), Strings(expected));
  }
}

}  // namespace
}  // namespace sovaki
