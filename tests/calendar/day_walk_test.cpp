// A walk over every day from 1860-01-01 to 2099-12-31, each day checked
// against the independent reference and against the day before.
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "tests/calendar/reference.h"

namespace sovaki {
namespace {

using test::Reference;
using test::ToString;
using test::Ymd;

TEST(DayWalk, EveryDayOfTheTable) {
  const Reference& ref = Reference::Get();
  const int first = ref.IndexOf({1860, 1, 1});
  const int last = ref.IndexOf({2099, 12, 31});

  LunarDate previous;      // the day before, by full conversion
  LunarDate stepped;       // the stepping rule within one Gregorian month
  int previousLength = 0;  // of the lunar month the day before lies in
  int days = 0;
  // Once a day fails, a few more days are shown, not thousands.
  int daysAfterFailure = 0;
  for (int index = first; index <= last && daysAfterFailure < 10; ++index, ++days) {
    const Ymd date = ref.DateAt(index);
    SCOPED_TRACE(ToString(date));
    const MonthEnds ends = BuildMonthEnds(YearEntryOf(date.Year));

    // One day count: the day number is the day's place in its row, counted
    // from the row's first listed day.
    const int rowFirst = ref.MonthsOf(date.Year).front().FirstIndex;
    EXPECT_EQ(DayNumberOf(date.Year, date.Month, date.Day), index - rowFirst + 1);
    EXPECT_EQ(WeekdayOf(date.Year, date.Month, date.Day), ref.WeekdayAt(index));

    const LunarDate full = LunarDateOf(date.Year, date.Month, date.Day, ends);
    const test::RefLunar& expected = ref.LunarAt(index);
    EXPECT_EQ(full.LunarMonth, expected.Month);
    EXPECT_EQ(full.LunarDay, expected.Day);
    EXPECT_EQ(full.IsLeapMonth, expected.Leap);

    stepped = date.Day == 1 ? full : StepLunarDate(stepped, date.Year, date.Month, date.Day, ends);
    EXPECT_EQ(stepped.LunarMonth, full.LunarMonth);
    EXPECT_EQ(stepped.LunarDay, full.LunarDay);
    EXPECT_EQ(stepped.IsLeapMonth, full.IsLeapMonth);

    if (index > first) {
      const int advance = (DayLabelOf(full) - DayLabelOf(previous) + 6) % 6;
      EXPECT_NE(advance, 0) << "label repeats";
      if (full.LunarDay == previous.LunarDay + 1) {
        EXPECT_EQ(full.LunarMonth, previous.LunarMonth);
        EXPECT_EQ(full.IsLeapMonth, previous.IsLeapMonth);
        EXPECT_EQ(advance, 1);
      } else {
        // A new lunar month starts after day 29 or 30, the last of its month.
        EXPECT_EQ(full.LunarDay, 1);
        EXPECT_TRUE(previous.LunarDay == 29 || previous.LunarDay == 30);
        EXPECT_EQ(previous.LunarDay, previousLength);
        if (full.IsLeapMonth) {
          EXPECT_EQ(full.LunarMonth, previous.LunarMonth);
          EXPECT_EQ(advance, previousLength == 30 ? 1 : 2);
        } else {
          EXPECT_EQ(full.LunarMonth, previous.LunarMonth % 12 + 1);
          EXPECT_EQ(advance, previousLength == 30 ? 2 : 3);
        }
      }
    }
    previousLength = expected.MonthLength;
    previous = full;
    if (::testing::Test::HasFailure()) ++daysAfterFailure;
  }
  EXPECT_EQ(days, 87659);  // 240 years, 59 of them leap years
}

}  // namespace
}  // namespace sovaki
