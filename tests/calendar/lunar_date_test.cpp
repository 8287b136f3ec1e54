// The month ends, the day number, the lunar date and the label, on the first
// row and on the days where the conversion's rules meet.
#include <gtest/gtest.h>

#include "calendar/calendar.h"

namespace sovaki {
namespace {

LunarDate Convert(int year, int month, int day) {
  return LunarDateOf(year, month, day, BuildMonthEnds(YearEntryOf(year)));
}

TEST(BuildMonthEnds, Entry1860) {
  const MonthEnds ends = BuildMonthEnds(YearEntryOf(1860));
  const std::array<int16_t, 15> kEnds = {0,   30,  60,  90,  119, 149, 179, 208,
                                         237, 267, 296, 325, 355, 384, 414};
  EXPECT_EQ(ends.LunarMonthEnds, kEnds);
  EXPECT_EQ(ends.LeapPosition, 6);
}

TEST(BuildMonthEnds, LeapPositionIs15WithoutLeapMonth) {
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(1863)).LeapPosition, 15);  // 1001101011010
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(2024)).LeapPosition, 15);
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(2034)).LeapPosition, 1);          // 2101001010111
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(2034)).LunarMonthEnds[13], 384);  // ends 2035-01-09
}

TEST(DayNumberOf, Cases) {
  const struct {
    int year, month, day;
    int dayNumber;
  } kCases[] = {
      {1860, 1, 1, 39},  // 38 + 0 + 0 + 1
      {1860, 3, 1, 38 + 59 + 1 + 1},
      {1860, 2, 29, 38 + 31 + 0 + 29},
      {1899, 12, 31, 384},            // the last day of the 1899 entry
      {1900, 3, 1, 29 + 59 + 0 + 1},  // A = 0 for 1900
      {2000, 3, 1, 24 + 59 + 1 + 1},  // A = 1 for 2000
      {2034, 1, 1, 11},               // the smallest of the table
      {2080, 12, 31, 405},            // 39 + 366, the largest
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DayNumberOf(c.year, c.month, c.day), c.dayNumber)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// The table's first and last days, leap months at positions 3, 14 and 1, an
// entry's last day, and the leap day of 1900 and 2000.
TEST(LunarDateOf, DatesAndLabelsAtTheTurnsOfTheTable) {
  const struct {
    int year, month, day;
    int lunarMonth, lunarDay;
    bool leap;
    int label;
  } kCases[] = {
      {1860, 1, 1, 12, 9, false, 1},    {1860, 1, 23, 1, 1, false, 0},
      {1890, 1, 21, 12, 1, true, 5},    {1890, 2, 19, 1, 1, false, 0},
      {1899, 12, 31, 11, 29, false, 2}, {1900, 3, 1, 2, 1, false, 1},
      {2000, 3, 1, 1, 26, false, 1},    {2024, 1, 1, 11, 20, false, 5},
      {2033, 12, 22, 11, 1, true, 4},   {2034, 1, 1, 11, 11, true, 2},
      {2034, 1, 20, 12, 1, false, 5},   {2099, 12, 31, 11, 20, false, 5},
  };
  for (const auto& c : kCases) {
    const LunarDate date = Convert(c.year, c.month, c.day);
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(date.LunarMonth, c.lunarMonth);
    EXPECT_EQ(date.LunarDay, c.lunarDay);
    EXPECT_EQ(date.IsLeapMonth, c.leap);
    EXPECT_EQ(DayLabelOf(date), c.label);
  }
}

// Months that begin and end around a leap month, in the rows where they lie.
TEST(LunarDateOf, AroundLeapMonths) {
  const struct {
    int year, month, day;
    int lunarMonth, lunarDay;
    bool leap;
  } kCases[] = {
      {1947, 3, 22, 2, 30, false},  {1947, 3, 23, 3, 1, false},    {1947, 4, 20, 3, 29, false},
      {1947, 4, 21, 3, 1, true},    {1947, 5, 19, 3, 29, true},    {1947, 5, 20, 4, 1, false},
      {1860, 4, 20, 3, 30, false},  {1860, 4, 21, 3, 1, true},     {1860, 5, 20, 3, 30, true},
      {1860, 5, 21, 4, 1, false},   {1860, 12, 31, 11, 20, false}, {1890, 1, 20, 12, 30, false},
      {1890, 2, 18, 12, 29, true},  {2033, 11, 22, 11, 1, false},  {2033, 12, 21, 11, 30, false},
      {2033, 12, 31, 11, 10, true}, {2034, 1, 19, 11, 29, true},   {2034, 2, 18, 12, 30, false},
      {2034, 2, 19, 1, 1, false},   {2099, 12, 11, 10, 30, false}, {2099, 12, 12, 11, 1, false},
  };
  for (const auto& c : kCases) {
    const LunarDate date = Convert(c.year, c.month, c.day);
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(date.LunarMonth, c.lunarMonth);
    EXPECT_EQ(date.LunarDay, c.lunarDay);
    EXPECT_EQ(date.IsLeapMonth, c.leap);
  }
}

// The first day of lunar months 1 and 7 has label 0, of 2 and 8 label 1, and
// so on; a leap month follows the month whose number it bears.
TEST(DayLabelOf, FirstDaysAndAdvance) {
  for (int16_t month = 1; month <= 12; ++month) {
    for (const bool leap : {false, true}) {
      for (int16_t day = 1; day <= 30; ++day) {
        const int expected = ((month - 1) % 6 + (day - 1)) % 6;
        EXPECT_EQ(DayLabelOf({month, day, leap}), expected) << month << "-" << day;
      }
    }
  }
}

TEST(StepLunarDate, CarriesBelowDay29AndConvertsAfter) {
  const MonthEnds ends = BuildMonthEnds(YearEntryOf(2034));
  // From lunar day 28 or less the month carries over unchanged, leap flag too.
  const LunarDate carried = StepLunarDate({11, 12, true}, 2034, 1, 2, ends);
  EXPECT_EQ(carried.LunarMonth, 11);
  EXPECT_EQ(carried.LunarDay, 13);
  EXPECT_TRUE(carried.IsLeapMonth);
  // After day 29 the full conversion decides: 2034-01-20 begins month 12.
  const LunarDate next = StepLunarDate(Convert(2034, 1, 19), 2034, 1, 20, ends);
  EXPECT_EQ(next.LunarMonth, 12);
  EXPECT_EQ(next.LunarDay, 1);
  EXPECT_FALSE(next.IsLeapMonth);
  // After day 29 of a 30-day month: day 30 of the same month.
  const LunarDate thirtieth =
      StepLunarDate(Convert(2033, 12, 20), 2033, 12, 21, BuildMonthEnds(YearEntryOf(2033)));
  EXPECT_EQ(thirtieth.LunarMonth, 11);
  EXPECT_EQ(thirtieth.LunarDay, 30);
  EXPECT_FALSE(thirtieth.IsLeapMonth);
}

TEST(LunarDateText, WritesMonthAndDayWithTheLeapMark) {
  const struct {
    LunarDate date;
    const char* text;
  } kCases[] = {
      {{11, 12, false}, "旧暦11月12日"},
      {{1, 1, false}, "旧暦1月1日"},
      {{3, 5, true}, "旧暦閏3月5日"},
      {{12, 30, false}, "旧暦12月30日"},
  };
  for (const auto& c : kCases) EXPECT_EQ(LunarDateText(c.date), c.text);
}

}  // namespace
}  // namespace sovaki
