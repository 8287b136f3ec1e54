// The whole-day text on days whose weekday, label and lunar date are known,
// a leap month among them, and the cell that is today.
#include "calendar/day_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calendar/calendar.h"

namespace sovaki {
namespace {

const GridCell& CellOfDay(const MonthGrid& grid, int day) {
  for (const GridCell& cell : grid.Cells) {
    if (cell.Day == day) return cell;
  }
  ADD_FAILURE() << "day " << day << " in no cell";
  return grid.Cells[0];
}

TEST(DayDescription, ReadsTheWholeDay) {
  const struct {
    int year, month, day;
    bool isToday;
    const char* text;
  } kCases[] = {
      {2026, 12, 20, false, "2026年12月20日 日曜日 仏滅 旧暦11月12日"},
      {2026, 12, 20, true, "今日 2026年12月20日 日曜日 仏滅 旧暦11月12日"},
      {2024, 1, 1, false, "2024年1月1日 月曜日 赤口 旧暦11月20日 元日"},
      {2034, 1, 1, false, "2034年1月1日 日曜日 先負 旧暦閏11月11日 元日"},
      {1860, 1, 1, true, "今日 1860年1月1日 日曜日 友引 旧暦12月9日"},
      {2099, 12, 31, false, "2099年12月31日 木曜日 赤口 旧暦11月20日"},
  };
  for (const auto& c : kCases) {
    // Mode 0 too: the description never depends on the weekday captions.
    for (int mode : {0, 1, 2}) {
      const MonthGrid grid = ComputeMonthGrid(c.year, c.month, mode);
      EXPECT_EQ(DayDescription(grid, CellOfDay(grid, c.day), c.isToday), c.text)
          << c.year << "-" << c.month << "-" << c.day << " mode " << mode;
    }
  }
}

TEST(DayDescription, EndsWithTheHolidaysName) {
  const struct {
    int year, month, day;
    const char* holiday;  // empty for none
  } kCases[] = {
      {2019, 5, 1, "天皇の即位の日"},
      {2019, 5, 6, "振替休日"},
      {2026, 9, 22, "国民の休日"},
      {2026, 9, 21, "敬老の日"},
      {2026, 9, 24, ""},
      {1948, 7, 19, ""},
      {1948, 9, 23, "秋分の日"},
      {1989, 2, 24, "昭和天皇の大喪の礼"},
  };
  for (const auto& c : kCases) {
    const MonthGrid grid = ComputeMonthGrid(c.year, c.month, 0);
    const GridCell& cell = CellOfDay(grid, c.day);
    const std::string text = DayDescription(grid, cell, false);
    // Date, weekday, day label and lunar date, then the holiday.
    const std::string holiday = c.holiday;
    const std::string expectedEnd = holiday.empty() ? LunarDateText(cell.LunarDate)
                                                    : LunarDateText(cell.LunarDate) + " " + holiday;
    EXPECT_TRUE(text.ends_with(expectedEnd)) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), holiday.empty() ? 3 : 4) << text;
    EXPECT_EQ(DayDescription(grid, cell, true), "今日 " + text);
  }
}

TEST(DayDescription, EmptyCellIsEmptyEvenIfToday) {
  const MonthGrid grid = ComputeMonthGrid(2026, 12, 1);
  for (const GridCell& cell : grid.Cells) {
    if (cell.Day != 0) continue;
    EXPECT_EQ(DayDescription(grid, cell, false), "");
    EXPECT_EQ(DayDescription(grid, cell, true), "");
  }
}

}  // namespace
}  // namespace sovaki
