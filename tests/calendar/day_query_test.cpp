// Finding days: the walk yields every day of its months once, in order, with
// the facts the calendar gives each day elsewhere, and conditions combine as
// logic does however they are nested.
#include "calendar/day_query.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "calendar/holidays.h"

namespace sovaki {
namespace {

TEST(ForEachDay, VisitsEveryDayOfTheMonthsInOrderWithItsFacts) {
  int days = 0;
  // The day before the range starts, so the order check below also proves that the first visited
  // day is 2024-01-01.
  CivilDate previous{2023, 12, 31};
  // The range holds a leap February, a change of year and a last month that is not December.
  ForEachDay({2024, 1}, {2025, 2}, [&](const DayFacts& facts, const AlmanacNotes& notes) {
    ++days;
    const CivilDate& date = facts.Date;
    EXPECT_EQ(notes.Date, date);
    // Accepts the next day of the same month, day 1 of the next month, or January 1 of the next
    // year. It does not ask whether the old month was finished, so a month cut short shows only in
    // the total at the end.
    const bool follows =
        (date.Year == previous.Year && date.Month == previous.Month &&
         date.Day == previous.Day + 1) ||
        (date.Day == 1 && ((date.Year == previous.Year && date.Month == previous.Month + 1) ||
                           (date.Year == previous.Year + 1 && date.Month == 1)));
    EXPECT_TRUE(follows) << date.Year << "-" << date.Month << "-" << date.Day;
    previous = date;
    // The grid is computed anew from the date, which makes it a second source for the label and
    // weekday that the walk reports.
    const MonthGrid grid = ComputeMonthGrid(date.Year, date.Month, 0);
    for (const GridCell& cell : grid.Cells) {
      if (cell.Day != date.Day) continue;
      EXPECT_EQ(facts.DayLabel, cell.DayLabel);
      EXPECT_EQ(facts.WeekdayIndex, cell.WeekdayIndex);
    }
    EXPECT_EQ(facts.IsHoliday, !HolidayOf(date.Year, date.Month, date.Day).empty());
    // Notes made for this date alone must match those the walk hands out, whatever days it visited
    // before.
    const AlmanacNotes alone = NotesOf(date);
    EXPECT_EQ(facts.SolarTerm, alone.SolarTerm);
    EXPECT_EQ(facts.Zassetsu, alone.Zassetsu);
    EXPECT_EQ(facts.Senjitsu, alone.Senjitsu);
    EXPECT_EQ(notes.WarekiText, alone.WarekiText);
  });
  // 366 days of 2024, then January and February 2025: 425 in all.
  EXPECT_EQ(days, 366 + 31 + 28);
  EXPECT_EQ(previous, (CivilDate{2025, 2, 28}));
}

// A range that ends before it starts is empty and no error, but a year or month outside the table
// is refused.
TEST(ForEachDay, WalksNothingBackwardsAndNothingOutsideTheTable) {
  int days = 0;
  const auto count = [&](const DayFacts&, const AlmanacNotes&) { ++days; };
  ForEachDay({2026, 5}, {2026, 4}, count);
  EXPECT_EQ(days, 0);
  ForEachDay({2099, 12}, {2099, 12}, count);
  EXPECT_EQ(days, 31);
  // Each pair has one bad end. Where the bad one is the last, as in 2099-12 to 2100-1, the walk
  // could visit good days first, so the count of 0 proves that both ends are checked before any
  // visit.
  for (const auto& [first, last] : {std::pair<YearMonth, YearMonth>{{1859, 12}, {1860, 1}},
                                    {{2099, 12}, {2100, 1}},
                                    {{2026, 0}, {2026, 1}},
                                    {{2026, 1}, {2026, 13}}}) {
    days = 0;
    EXPECT_THROW(ForEachDay(first, last, count), std::out_of_range);
    EXPECT_EQ(days, 0) << "visited before refusing";
  }
}

TEST(DayCondition, CombinesAsLogicDoesHoweverNested) {
  // A made-up day, not taken from the calendar. The fields left unset matter too: the expected
  // results need it to be no holiday and to have no term or Setsubun.
  DayFacts taianSaturday;
  taianSaturday.DayLabel = 4;
  taianSaturday.WeekdayIndex = 1;
  taianSaturday.Senjitsu = {Senjitsu::Tensha};
  const DayCondition taian = DayCondition::Label(4);
  // The weekday index here has Saturday as 1 and Sunday as 2, which differs from the numbering of
  // WeekdayOf, where find_days_test.cpp has Sunday as 1.
  const DayCondition saturday = DayCondition::Weekday(1);
  const DayCondition sunday = DayCondition::Weekday(2);
  const DayCondition holiday = DayCondition::Holiday();
  const struct {
    DayCondition condition;
    bool holds;
  } kCases[] = {
      {And(taian, saturday), true},
      {And(taian, sunday), false},
      {And(taian, Or(sunday, Or(holiday, saturday))), true},
      {And(Or(Or(sunday, holiday), saturday), taian), true},
      {Or(And(sunday, taian), And(holiday, taian)), false},
      {Not(Or(sunday, holiday)), true},
      {Or(Not(taian), Not(saturday)), false},
      {And(Not(Not(taian)), DayCondition::Of(Senjitsu::Tensha)), true},
      {And(taian, DayCondition::Of(Senjitsu::Ichiryumanbai)), false},
      {Or(DayCondition::Of(Zassetsu::Setsubun), DayCondition::Term(kRisshun)), false},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    EXPECT_EQ(kCases[i].condition.Holds(taianSaturday), kCases[i].holds) << "case " << i;
  }
  // A long chain on either side keeps each operand's place.
  DayCondition left = sunday;
  DayCondition right = sunday;
  // One chain grows on its left operand and the other on its right, 1000 deep each, from
  // conditions that are all false for this day. A single true operand added at either end must
  // then decide the result.
  for (int i = 0; i < 1000; ++i) {
    left = Or(left, holiday);
    right = Or(holiday, right);
  }
  EXPECT_FALSE(left.Holds(taianSaturday));
  EXPECT_TRUE(Or(left, taian).Holds(taianSaturday));
  EXPECT_TRUE(Or(taian, right).Holds(taianSaturday));
  EXPECT_FALSE(And(right, taian).Holds(taianSaturday));
}

}  // namespace
}  // namespace sovaki
