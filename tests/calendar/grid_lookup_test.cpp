/*
 * Checks the lookup of a date's cell in a month grid, then uses that lookup to check the grid
 * built from view options. The lookup has to compare year and month as well as the day, and gives
 * no index for a day the grid does not hold. The second test sets three grids of one month side by
 * side in each weekday mode.
 */
#include "calendar/grid_lookup.h"

#include <gtest/gtest.h>

#include "calendar/view_options.h"

namespace sovaki {
namespace {

TEST(CellIndexOf, FindsADayOnlyInItsOwnMonth) {
  const struct {
    int year, month;  // the grid's
    CivilDate date;
    bool inGrid;
  } kCases[] = {
      {2026, 12, {2026, 12, 1}, true},   {2026, 12, {2026, 12, 20}, true},
      {2026, 12, {2026, 12, 31}, true},  {2026, 12, {2026, 11, 20}, false},
      {2026, 12, {2027, 12, 20}, false}, {2026, 12, {2025, 12, 20}, false},
      {2026, 11, {2026, 11, 31}, false},  // a day the month does not have
      {2026, 11, {2026, 11, 0}, false},   // the day of every empty cell
  };
  for (const auto& c : kCases) {
    const MonthGrid grid = ComputeMonthGrid(c.year, c.month, 1);
    const auto index = CellIndexOf(grid, c.date);
    ASSERT_EQ(index.has_value(), c.inGrid)
        << c.date.Year << "-" << c.date.Month << "-" << c.date.Day;
    // Day 0 must find nothing although the empty cells hold it, so a returned index stands for a
    // real day.
    if (index) {
      EXPECT_EQ(grid.Cells[*index].Day, c.date.Day);
    }
  }
}

TEST(ViewOptionsGrid, IsTheModesGridWithHolidaysRedOnlyWhenShown) {
  // 2026-01-01 is a Thursday and 元日; 2026-01-04 a Sunday, red either way.
  for (int16_t mode = 0; mode <= 2; ++mode) {
    const MonthGrid plain = ComputeMonthGrid(2026, 1, mode);
    const MonthGrid hidden = ComputeMonthGrid(2026, 1, ViewOptions{mode, false});
    const MonthGrid shown = ComputeMonthGrid(2026, 1, ViewOptions{mode, true});
    // Indexes found in the plain grid are used for all three, which relies on the options leaving
    // the days in their cells.
    const std::size_t newYear = *CellIndexOf(plain, {2026, 1, 1});
    const std::size_t sunday = *CellIndexOf(plain, {2026, 1, 4});
    for (std::size_t i = 0; i < plain.Cells.size(); ++i) {
      EXPECT_EQ(hidden.Cells[i].TextColor, plain.Cells[i].TextColor) << i;
      EXPECT_EQ(hidden.Cells[i].WeekdayText, plain.Cells[i].WeekdayText) << i;
    }
    EXPECT_EQ(plain.Cells[newYear].TextColor, kBlack);
    EXPECT_EQ(shown.Cells[newYear].TextColor, kRed);
    EXPECT_EQ(shown.Cells[sunday].TextColor, kRed);
    EXPECT_EQ(shown.Cells[newYear].WeekdayText, plain.Cells[newYear].WeekdayText);
  }
}

}  // namespace
}  // namespace sovaki
