// The colours a month is drawn with under each combination of the options:
// Sundays red, Saturdays blue when asked, holidays red when shown, also on
// a Saturday.
#include "calendar/view_options.h"

#include <gtest/gtest.h>

#include <set>

namespace sovaki {
namespace {

std::set<int> DaysOfColor(const MonthGrid& grid, uint32_t color) {
  std::set<int> days;
  for (const GridCell& cell : grid.Cells) {
    if (cell.Day != 0 && cell.TextColor == color) days.insert(cell.Day);
  }
  return days;
}

TEST(ViewOptions, SaturdaysBlueAndHolidaysRedOverThem) {
  const struct {
    int year, month;
    bool showHolidays, saturdayBlue;
    std::set<int> red, blue;
  } kCases[] = {
      // January 2022: 元日 on a Saturday, 成人の日 on Monday the 10th.
      {2022, 1, false, false, {2, 9, 16, 23, 30}, {}},
      {2022, 1, false, true, {2, 9, 16, 23, 30}, {1, 8, 15, 22, 29}},
      {2022, 1, true, false, {1, 2, 9, 10, 16, 23, 30}, {}},
      {2022, 1, true, true, {1, 2, 9, 10, 16, 23, 30}, {8, 15, 22, 29}},
      // December 2026: no holiday.
      {2026, 12, true, true, {6, 13, 20, 27}, {5, 12, 19, 26}},
      // 1860-01, the first month: Saturdays from the 7th.
      {1860, 1, false, true, {1, 8, 15, 22, 29}, {7, 14, 21, 28}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " holidays " << c.showHolidays
                                      << " Saturdays " << c.saturdayBlue);
    for (int16_t mode = 0; mode <= 2; ++mode) {
      const MonthGrid grid =
          ComputeMonthGrid(c.year, c.month, {mode, c.showHolidays, c.saturdayBlue});
      EXPECT_EQ(DaysOfColor(grid, kRed), c.red);
      EXPECT_EQ(DaysOfColor(grid, kBlue), c.blue);
      for (const GridCell& cell : grid.Cells) {
        if (cell.Day == 0) continue;
        const bool coloured = c.red.contains(cell.Day) || c.blue.contains(cell.Day);
        EXPECT_EQ(cell.TextColor == kBlack, !coloured) << cell.Day;
      }
    }
  }
  EXPECT_EQ(kBlue, 0x00FF0000u);  // RGB (0, 0, 255) in the 0x00BBGGRR form
}

}  // namespace
}  // namespace sovaki
