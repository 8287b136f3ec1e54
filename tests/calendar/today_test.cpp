// Today's date: the system's local date and the clamp to the table's range;
// the weekday of a date.
#include <gtest/gtest.h>

#include <ctime>

#include "calendar/calendar.h"

namespace sovaki {
namespace {

TEST(ClampToTableRange, KeepsDatesInsideAndMovesOthersToTheNearestEnd) {
  const struct {
    CivilDate today;
    int year, month;
  } kCases[] = {
      {{2024, 5, 17}, 2024, 5},   {{1970, 1, 1}, 1970, 1},    {{1860, 1, 1}, 1860, 1},
      {{1860, 12, 31}, 1860, 12}, {{2099, 12, 31}, 2099, 12}, {{2099, 1, 1}, 2099, 1},
      {{1859, 12, 31}, 1860, 1},  {{1859, 1, 1}, 1860, 1},    {{1, 1, 1}, 1860, 1},
      {{2100, 1, 1}, 2099, 12},   {{2100, 12, 31}, 2099, 12}, {{9999, 12, 31}, 2099, 12},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << c.today.Year << "-" << c.today.Month << "-" << c.today.Day);
    const YearMonth clamped = ClampToTableRange(c.today);
    EXPECT_EQ(clamped.Year, c.year);
    EXPECT_EQ(clamped.Month, c.month);
  }
}

// The local date read independently of the library, through the standard
// call that every system has (the test runs on one thread).
CivilDate LocalDate() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TEST(SystemToday, IsTheLocalDate) {
  const CivilDate before = LocalDate();
  const CivilDate today = SystemToday();
  const CivilDate after = LocalDate();  // midnight may pass in between
  EXPECT_TRUE(today == before || today == after)
      << today.Year << "-" << today.Month << "-" << today.Day;
}

TEST(WeekdayOf, KnownDates) {
  const struct {
    int year, month, day;
    int weekday;  // 1 Sunday .. 7 Saturday
  } kCases[] = {
      {1860, 1, 1, 1}, {1889, 3, 1, 6},  {1900, 2, 28, 4}, {1900, 3, 1, 5},
      {1970, 1, 1, 5}, {2000, 2, 29, 3}, {2024, 1, 1, 2},  {2099, 12, 31, 5},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

}  // namespace
}  // namespace sovaki
