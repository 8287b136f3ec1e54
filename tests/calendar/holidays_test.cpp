// Japan's national holidays: whole years against the official lists, the
// shapes of 振替休日 and 国民の休日, the equinox days, and a walk over every
// day of 1948..2099 checking that the days of rest follow from the holidays.
#include "calendar/holidays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace sovaki {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// Must match the names HolidayOf returns exactly, since Counts and the walk below tell the derived
// days from the named ones by these texts.
constexpr std::string_view kSubstitute = "振替休日";
constexpr std::string_view kCitizens = "国民の休日";

// Walks use sys_days, which steps over month and year ends by plain addition; the split into year,
// month and day happens only here, at the call.
std::string_view HolidayOn(sys_days day) {
  const year_month_day date{day};
  return HolidayOf(static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                   static_cast<int>(unsigned{date.day()}));
}

sys_days Day(int year, int month, int day) {
  return sys_days{year_month_day{std::chrono::year{year},
                                 std::chrono::month{static_cast<unsigned>(month)},
                                 std::chrono::day{static_cast<unsigned>(day)}}};
}

bool IsSunday(sys_days day) { return std::chrono::weekday{day} == std::chrono::Sunday; }

// The year's holidays as "MM-DD name" joined by ", ".
std::string YearList(int year) {
  std::string list;
  // Asks about each day of the year, so a holiday on an unexpected day enters the list as well and
  // breaks the comparison.
  for (sys_days d = Day(year, 1, 1); d <= Day(year, 12, 31); d += std::chrono::days{1}) {
    const std::string_view name = HolidayOn(d);
    if (name.empty()) continue;
    const year_month_day date{d};
    // "MM-DD " takes six characters and the closing zero a seventh, so eight are enough.
    char mmdd[8];
    std::snprintf(mmdd, sizeof mmdd, "%02u-%02u ", unsigned{date.month()}, unsigned{date.day()});
    if (!list.empty()) list += ", ";
    list += mmdd;
    list += name;
  }
  return list;
}

// The whole list is compared as one string: a missing, extra, renamed or moved holiday fails its
// year. In 1973, for instance, 04-30 is listed as 振替休日 but 02-12 is not, and in 2026 09-22 appears
// only because 09-21 and 09-23 are holidays.
TEST(Holidays, WholeYearsAsTheOfficialListsGiveThem) {
  const struct {
    int year;
    const char* holidays;
  } kCases[] = {
      {1948, "09-23 秋分の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {1949,
       "01-01 元日, 01-15 成人の日, 03-21 春分の日, 04-29 天皇誕生日, 05-03 憲法記念日, "
       "05-05 こどもの日, 09-23 秋分の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {1966,
       "01-01 元日, 01-15 成人の日, 03-21 春分の日, 04-29 天皇誕生日, 05-03 憲法記念日, "
       "05-05 こどもの日, 09-15 敬老の日, 09-23 秋分の日, 10-10 体育の日, 11-03 文化の日, "
       "11-23 勤労感謝の日"},
      {1973,
       "01-01 元日, 01-15 成人の日, 02-11 建国記念の日, 03-21 春分の日, 04-29 天皇誕生日, "
       "04-30 振替休日, 05-03 憲法記念日, 05-05 こどもの日, 09-15 敬老の日, 09-23 秋分の日, "
       "09-24 振替休日, 10-10 体育の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {1985,
       "01-01 元日, 01-15 成人の日, 02-11 建国記念の日, 03-21 春分の日, 04-29 天皇誕生日, "
       "05-03 憲法記念日, 05-05 こどもの日, 05-06 振替休日, 09-15 敬老の日, 09-16 振替休日, "
       "09-23 秋分の日, 10-10 体育の日, 11-03 文化の日, 11-04 振替休日, 11-23 勤労感謝の日"},
      {1986,
       "01-01 元日, 01-15 成人の日, 02-11 建国記念の日, 03-21 春分の日, 04-29 天皇誕生日, "
       "05-03 憲法記念日, 05-05 こどもの日, 09-15 敬老の日, 09-23 秋分の日, 10-10 体育の日, "
       "11-03 文化の日, 11-23 勤労感謝の日, 11-24 振替休日"},
      {1987,
       "01-01 元日, 01-15 成人の日, 02-11 建国記念の日, 03-21 春分の日, 04-29 天皇誕生日, "
       "05-03 憲法記念日, 05-04 振替休日, 05-05 こどもの日, 09-15 敬老の日, 09-23 秋分の日, "
       "10-10 体育の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {1988,
       "01-01 元日, 01-15 成人の日, 02-11 建国記念の日, 03-20 春分の日, 03-21 振替休日, "
       "04-29 天皇誕生日, 05-03 憲法記念日, 05-04 国民の休日, 05-05 こどもの日, "
       "09-15 敬老の日, 09-23 秋分の日, 10-10 体育の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {1989,
       "01-01 元日, 01-02 振替休日, 01-15 成人の日, 01-16 振替休日, 02-11 建国記念の日, "
       "02-24 昭和天皇の大喪の礼, 03-21 春分の日, 04-29 みどりの日, 05-03 憲法記念日, "
       "05-04 国民の休日, 05-05 こどもの日, 09-15 敬老の日, 09-23 秋分の日, 10-10 体育の日, "
       "11-03 文化の日, 11-23 勤労感謝の日, 12-23 天皇誕生日"},
      {2000,
       "01-01 元日, 01-10 成人の日, 02-11 建国記念の日, 03-20 春分の日, 04-29 みどりの日, "
       "05-03 憲法記念日, 05-04 国民の休日, 05-05 こどもの日, 07-20 海の日, 09-15 敬老の日, "
       "09-23 秋分の日, 10-09 体育の日, 11-03 文化の日, 11-23 勤労感謝の日, 12-23 天皇誕生日"},
      {2003,
       "01-01 元日, 01-13 成人の日, 02-11 建国記念の日, 03-21 春分の日, 04-29 みどりの日, "
       "05-03 憲法記念日, 05-05 こどもの日, 07-21 海の日, 09-15 敬老の日, 09-23 秋分の日, "
       "10-13 体育の日, 11-03 文化の日, 11-23 勤労感謝の日, 11-24 振替休日, "
       "12-23 天皇誕生日"},
      {2007,
       "01-01 元日, 01-08 成人の日, 02-11 建国記念の日, 02-12 振替休日, 03-21 春分の日, "
       "04-29 昭和の日, 04-30 振替休日, 05-03 憲法記念日, 05-04 みどりの日, "
       "05-05 こどもの日, 07-16 海の日, 09-17 敬老の日, 09-23 秋分の日, 09-24 振替休日, "
       "10-08 体育の日, 11-03 文化の日, 11-23 勤労感謝の日, 12-23 天皇誕生日, "
       "12-24 振替休日"},
      {2016,
       "01-01 元日, 01-11 成人の日, 02-11 建国記念の日, 03-20 春分の日, 03-21 振替休日, "
       "04-29 昭和の日, 05-03 憲法記念日, 05-04 みどりの日, 05-05 こどもの日, "
       "07-18 海の日, 08-11 山の日, 09-19 敬老の日, 09-22 秋分の日, 10-10 体育の日, "
       "11-03 文化の日, 11-23 勤労感謝の日, 12-23 天皇誕生日"},
      {2019,
       "01-01 元日, 01-14 成人の日, 02-11 建国記念の日, 03-21 春分の日, 04-29 昭和の日, "
       "04-30 国民の休日, 05-01 天皇の即位の日, 05-02 国民の休日, 05-03 憲法記念日, "
       "05-04 みどりの日, 05-05 こどもの日, 05-06 振替休日, 07-15 海の日, 08-11 山の日, "
       "08-12 振替休日, 09-16 敬老の日, 09-23 秋分の日, 10-14 体育の日, "
       "10-22 即位礼正殿の儀, 11-03 文化の日, 11-04 振替休日, 11-23 勤労感謝の日"},
      {2020,
       "01-01 元日, 01-13 成人の日, 02-11 建国記念の日, 02-23 天皇誕生日, 02-24 振替休日, "
       "03-20 春分の日, 04-29 昭和の日, 05-03 憲法記念日, 05-04 みどりの日, "
       "05-05 こどもの日, 05-06 振替休日, 07-23 海の日, 07-24 スポーツの日, 08-10 山の日, "
       "09-21 敬老の日, 09-22 秋分の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {2021,
       "01-01 元日, 01-11 成人の日, 02-11 建国記念の日, 02-23 天皇誕生日, 03-20 春分の日, "
       "04-29 昭和の日, 05-03 憲法記念日, 05-04 みどりの日, 05-05 こどもの日, "
       "07-22 海の日, 07-23 スポーツの日, 08-08 山の日, 08-09 振替休日, 09-20 敬老の日, "
       "09-23 秋分の日, 11-03 文化の日, 11-23 勤労感謝の日"},
      {2026,
       "01-01 元日, 01-12 成人の日, 02-11 建国記念の日, 02-23 天皇誕生日, 03-20 春分の日, "
       "04-29 昭和の日, 05-03 憲法記念日, 05-04 みどりの日, 05-05 こどもの日, "
       "05-06 振替休日, 07-20 海の日, 08-11 山の日, 09-21 敬老の日, 09-22 国民の休日, "
       "09-23 秋分の日, 10-12 スポーツの日, 11-03 文化の日, 11-23 勤労感謝の日"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(YearList(c.year), c.holidays) << c.year;
  }
}

// An empty name means that the day must be no holiday at all. For 2009 the path is: 5-3 is a
// Sunday, 5-4 and 5-5 are holidays themselves, so the day of rest falls on 5-6.
TEST(Holidays, SubstituteAndCitizensHolidaysInEveryShape) {
  const struct {
    int year, month, day;
    std::string_view name;
    const char* shape;
  } kCases[] = {
      {1973, 2, 12, "", "a Sunday holiday before the rule took effect gives no day"},
      {1973, 4, 30, kSubstitute, "the first: the Monday after a Sunday holiday"},
      {1987, 5, 4, kSubstitute, "before 2007 the Monday, even between two holidays"},
      {1998, 5, 4, kSubstitute, "before 2007 the Monday, even between two holidays"},
      {2007, 2, 12, kSubstitute, "from 2007 the Monday when it is no holiday"},
      {2008, 5, 6, kSubstitute, "from 2007 past the holidays that follow: 5-4 a Sunday"},
      {2009, 5, 6, kSubstitute, "from 2007 past two holidays: 5-3 a Sunday"},
      {2013, 5, 6, kSubstitute, "5-5 a Sunday"},
      {2016, 3, 21, kSubstitute, "an equinox on a Sunday"},
      {2018, 12, 24, kSubstitute, "the last Sunday holiday of a year"},
      {2021, 8, 9, kSubstitute, "a holiday moved for one year onto a Sunday"},
      {2023, 1, 2, kSubstitute, "元日 on a Sunday"},
      {2025, 2, 24, kSubstitute, "天皇誕生日 on its new day, a Sunday"},
      {1985, 5, 4, "", "a day between two holidays before the rule took effect"},
      {1986, 5, 4, "", "between two holidays but a Sunday"},
      {1997, 5, 4, "", "between two holidays but a Sunday"},
      {1988, 5, 4, kCitizens, "the first: a Wednesday between two holidays"},
      {1991, 5, 4, kCitizens, "a Saturday between two holidays"},
      {2009, 9, 22, kCitizens, "between a Monday holiday and the equinox"},
      {2032, 9, 21, kCitizens, "between a Monday holiday and the equinox"},
      {2019, 4, 30, kCitizens, "before a day of rest that counts as a holiday"},
      {2019, 5, 2, kCitizens, "after a day of rest that counts as a holiday"},
      {2026, 9, 22, kCitizens, "between a Monday holiday and the equinox"},
  };
  for (const auto& c : kCases) {
    // The shape text takes no part in the check; it only tells in the failure output which rule
    // the case stands for.
    EXPECT_EQ(HolidayOf(c.year, c.month, c.day), c.name)
        << c.year << "-" << c.month << "-" << c.day << ": " << c.shape;
  }
}

TEST(Holidays, EquinoxDaysOverARunOfYears) {
  // The days the official lists give, 1948 (autumn only) and 1949..2030,
  // then the approximation's turning points up to 2099.
  const struct {
    // A vernal day of 0 means there is none to check, which holds for 1948, when the holiday law
    // began in July.
    int year, vernal, autumnal;
  } kCases[] = {
      {1948, 0, 23},  {1949, 21, 23}, {1950, 21, 23}, {1951, 21, 24}, {1955, 21, 24},
      {1956, 21, 23}, {1959, 21, 24}, {1960, 20, 23}, {1964, 20, 23}, {1967, 21, 24},
      {1975, 21, 24}, {1979, 21, 24}, {1980, 20, 23}, {1983, 21, 23}, {1984, 20, 23},
      {1988, 20, 23}, {1989, 21, 23}, {1990, 21, 23}, {1992, 20, 23}, {1996, 20, 23},
      {1999, 21, 23}, {2000, 20, 23}, {2001, 20, 23}, {2002, 21, 23}, {2003, 21, 23},
      {2004, 20, 23}, {2005, 20, 23}, {2006, 21, 23}, {2007, 21, 23}, {2008, 20, 23},
      {2009, 20, 23}, {2010, 21, 23}, {2011, 21, 23}, {2012, 20, 22}, {2013, 20, 23},
      {2014, 21, 23}, {2015, 21, 23}, {2016, 20, 22}, {2017, 20, 23}, {2018, 21, 23},
      {2019, 21, 23}, {2020, 20, 22}, {2021, 20, 23}, {2022, 21, 23}, {2023, 21, 23},
      {2024, 20, 22}, {2025, 20, 23}, {2026, 20, 23}, {2027, 21, 23}, {2028, 20, 22},
      {2029, 20, 23}, {2030, 20, 23}, {2041, 20, 23}, {2045, 20, 22}, {2055, 21, 23},
      {2059, 20, 23}, {2074, 20, 23}, {2078, 20, 22}, {2088, 20, 22}, {2092, 19, 22},
      {2099, 20, 23},
  };
  for (const auto& c : kCases) {
    if (c.vernal != 0) {
      // The equinox keeps its own name on a Sunday: in 2016 March 20 is 春分の日 and the 21st is the
      // 振替休日.
      EXPECT_EQ(HolidayOf(c.year, 3, c.vernal), "春分の日") << c.year;
    }
    EXPECT_EQ(HolidayOf(c.year, 9, c.autumnal), "秋分の日") << c.year;
  }
}

// The days of rest by laws of their own, which the two rules do not see.
const std::set<std::string_view> kRestDaysOnly = {"皇太子明仁親王の結婚の儀", "昭和天皇の大喪の礼",
                                                  "皇太子徳仁親王の結婚の儀"};

// A holiday the 振替休日 and 国民の休日 rules count: a named day, not a day
// of rest those rules give, and not a day of rest by a law of its own (the
// enthronement ceremony of 1990 was one, that of 2019 counts).
bool Counts(sys_days day) {
  // Judged by name, so this trusts HolidayOf for the named holidays. The walk below checks only
  // what the two rules derive from them.
  const std::string_view name = HolidayOn(day);
  // Derived days must not count, or one would give rise to another: a 振替休日 next to a holiday could
  // then make a 国民の休日, or push a later 振替休日 onward.
  if (name.empty() || name == kSubstitute || name == kCitizens) return false;
  if (kRestDaysOnly.count(name) != 0) return false;
  // This day goes by its date instead of the set of names, so that the ceremony of 2019-10-22
  // still counts whatever name the two have.
  return !(day == Day(1990, 11, 12));
}

// Works in both directions: a derived day must have the holidays that cause it, and holidays that
// cause one must have it beside them. Both rules changed over time, so each test also depends on
// the date.
TEST(Holidays, EveryDayFollowsTheRulesOfTheDaysOfRest) {
  const sys_days lawInForce = Day(1948, 7, 20);
  // Compared with the Sunday holiday, not with the day of rest after it. Sunday 1973-02-11 is too
  // early, and 1973-04-29 is the first to give a Monday off.
  const sys_days substitutesFrom = Day(1973, 4, 12);
  // Compared with the day in between itself: 1985-05-04 is too early, 1988-05-04 is not.
  const sys_days citizensFrom = Day(1985, 12, 27);
  // From this date a 振替休日 may lie more than one day after its Sunday.
  const sys_days nearestFrom = Day(2007, 1, 1);
  const std::chrono::days one{1};
  for (sys_days d = Day(1860, 1, 1); d <= Day(2099, 12, 31); d += one) {
    const std::string_view name = HolidayOn(d);
    const year_month_day date{d};
    SCOPED_TRACE(testing::Message() << int{date.year()} << "-" << unsigned{date.month()} << "-"
                                    << unsigned{date.day()} << " " << name);
    // The walk starts in 1860, long before the law, to show that HolidayOf names nothing there.
    // These days skip the rules below, which also keeps d - one from reaching back before the
    // table's first day.
    if (d < lawInForce) {
      if (name.empty()) continue;
      ADD_FAILURE() << "a holiday before the law";
      break;
    }
    // For 2009-05-06 the search starts at 5-5, passes 5-4 and stops at Sunday 5-3. For a day
    // before 2007 the loop does not run, so the day directly before has to be the Sunday holiday.
    if (name == kSubstitute) {
      // Back over the holidays before it to a Sunday holiday; before 2007
      // that Sunday is the day before.
      sys_days sunday = d - one;
      while (Counts(sunday) && !IsSunday(sunday) && d >= nearestFrom) sunday -= one;
      // The search can also stop at a day that does not count, which means the 振替休日 has no Sunday
      // holiday behind it and fails here.
      EXPECT_TRUE(Counts(sunday) && IsSunday(sunday));
      EXPECT_GE(sunday, substitutesFrom);
    }
    // The opposite direction, from the Sunday holiday forward. Sunday 2008-05-04 passes 5-5 and
    // arrives at 5-6; Sunday 1987-05-03 arrives at once at 5-4, which is only a derived day and
    // does not count.
    if (Counts(d) && IsSunday(d) && d >= substitutesFrom) {
      // Its 振替休日 is the next day that the rule does not count, unless
      // (before 2007) that day is not the Monday.
      sys_days next = d + one;
      while (Counts(next)) next += one;
      // Before 2007 a Monday that is itself a holiday gives no later day off, so nothing is
      // demanded then.
      if (d >= nearestFrom || next == d + one) {
        EXPECT_EQ(HolidayOn(next), kSubstitute);
      }
    }
    // The order of the first two calls matters on the last day of the walk: d + one is 2100-01-01,
    // for which HolidayOf throws. December 30 is no holiday, so the condition ends before that
    // call.
    const bool between = Counts(d - one) && Counts(d + one) && !IsSunday(d) && d >= citizensFrom;
    // One direction only: a 国民の休日 must lie between two counted holidays, must not be a Sunday and
    // must not come before the rule.
    if (name == kCitizens) {
      EXPECT_TRUE(between);
    }
    // The other direction asks only for some name, because the day may be a holiday for another
    // reason. 1987-05-04 lies between two holidays but is a 振替休日, and 2007-05-04 is みどりの日.
    if (between && name.empty()) ADD_FAILURE() << "a day between two holidays is no holiday";
    // The first day that fails is shown, not thousands after it.
    if (::testing::Test::HasFailure()) break;
  }
}

// Covers a year just outside either end, months 0 and 13, and days that their month lacks, such as
// February 29 in a common year.
TEST(Holidays, ArgumentsOutsideTheRangeThrow) {
  const struct {
    int year, month, day;
  } kCases[] = {{1859, 12, 31}, {2100, 1, 1},  {2019, 0, 1},
                {2019, 13, 1},  {2019, 2, 29}, {2020, 4, 31}};
  for (const auto& c : kCases) {
    EXPECT_THROW(HolidayOf(c.year, c.month, c.day), std::out_of_range)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // A valid date before the holiday law is answered with an empty name and does not throw. The
  // same goes for a leap day, which shows that the length of February follows the year.
  EXPECT_EQ(HolidayOf(1860, 1, 1), "");
  EXPECT_EQ(HolidayOf(2020, 2, 29), "");
}

// The days whose TextColor the grid gives red.
std::set<int> RedDays(const MonthGrid& grid) {
  std::set<int> days;
  for (const GridCell& cell : grid.Cells) {
    // Empty cells have Day 0 and are left out, so the set holds real days only, whatever cells
    // they lie in.
    if (cell.Day != 0 && cell.TextColor == kRed) days.insert(cell.Day);
  }
  return days;
}

// The expected sets join Sundays and holidays. April 2019 has the Sundays 7, 14, 21 and 28, then
// the 29th as 昭和の日 and the 30th as 国民の休日. In months without a holiday the Sundays alone remain.
TEST(MarkHolidays, ColoursHolidaysRedAndChangesNothingElse) {
  const struct {
    int year, month;
    std::set<int> red;
  } kCases[] = {
      {2019, 4, {7, 14, 21, 28, 29, 30}},
      {2019, 5, {1, 2, 3, 4, 5, 6, 12, 19, 26}},
      {2026, 9, {6, 13, 20, 21, 22, 23, 27}},
      {2026, 6, {7, 14, 21, 28}},  // no holiday
      {1948, 7, {4, 11, 18, 25}},  // the law from the 20th, no holiday yet
      {1900, 1, {7, 14, 21, 28}},  // before the law
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    // The weekday mode must make no difference to which days are red.
    for (int mode = 0; mode <= 2; ++mode) {
      const MonthGrid plain = ComputeMonthGrid(c.year, c.month, mode);
      // MarkHolidays changes the grid it is given, so the untouched one is kept for the
      // comparison.
      MonthGrid marked = plain;
      MarkHolidays(marked);
      EXPECT_EQ(RedDays(marked), c.red);
      for (std::size_t q = 0; q < plain.Cells.size(); ++q) {
        const GridCell& a = plain.Cells[q];
        const GridCell& b = marked.Cells[q];
        // Compares the cell's other fields one by one; a field added to GridCell later is not
        // covered until it is listed here.
        EXPECT_TRUE(a.Day == b.Day && a.DayText == b.DayText && a.WeekdayText == b.WeekdayText &&
                    a.WeekdayIndex == b.WeekdayIndex && a.DayLabel == b.DayLabel &&
                    a.LunarDate.LunarMonth == b.LunarDate.LunarMonth &&
                    a.LunarDate.LunarDay == b.LunarDate.LunarDay &&
                    a.LunarDate.IsLeapMonth == b.LunarDate.IsLeapMonth)
            << "cell " << q;
        // A colour may change only to red. This looks at the empty cells as well, which RedDays
        // leaves out.
        if (a.TextColor != b.TextColor) {
          EXPECT_EQ(b.TextColor, kRed) << "cell " << q;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sovaki
