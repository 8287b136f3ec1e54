// The whole-day texts on days whose weekday, label, lunar date and almanac
// notes are known, a leap month and days of every kind of note among them,
// and the cell that is today.
#include "calendar/day_description.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/almanac.h"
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

DayTexts TextsOf(int year, int month, int day, bool isToday, int mode = 0) {
  const MonthGrid grid = ComputeMonthGrid(year, month, mode);
  return DescribeDay(grid, CellOfDay(grid, day), NotesOf({year, month, day}), isToday);
}

TEST(DescribeDay, GivesTheDayInLinesForTheToolTip) {
  const struct {
    int year, month, day;
    bool isToday;
    const char* toolTip;
  } kCases[] = {
      {2026, 12, 20, false, "2026年12月20日 令和8年12月20日 日曜日\n仏滅 旧暦11月12日\n戊辰"},
      {2026, 12, 20, true, "今日 2026年12月20日 令和8年12月20日 日曜日\n仏滅 旧暦11月12日\n戊辰"},
      // Every kind of note at once: 干支 and three 選日, the holiday.
      {2024, 1, 1, false,
       "2024年1月1日 令和6年1月1日 月曜日\n赤口 旧暦11月20日\n甲子 一粒万倍日 天赦日 "
       "甲子の日\n元日"},
      {2034, 1, 1, false,
       "2034年1月1日 令和16年1月1日 日曜日\n先負 旧暦閏11月11日\n丁巳 巳の日\n元日"},
      // The term, the 雑節 and the holiday share the last line.
      {2026, 3, 20, false,
       "2026年3月20日 令和8年3月20日 金曜日\n先負 旧暦2月2日\n癸巳 不成就日 巳の日\n春分 "
       "彼岸の中日 春分の日"},
      {2026, 2, 4, false, "2026年2月4日 令和8年2月4日 水曜日\n仏滅 旧暦12月17日\n己酉\n立春"},
      {2026, 7, 26, false,
       "2026年7月26日 令和8年7月26日 日曜日\n赤口 旧暦6月13日\n辛丑\n土用の丑の日"},
      // Before 1873 the 和暦 is the lunar date's.
      {1860, 1, 1, true, "今日 1860年1月1日 安政6年12月9日 日曜日\n友引 旧暦12月9日\n甲辰"},
      {2099, 12, 31, false,
       "2099年12月31日 令和81年12月31日 木曜日\n赤口 旧暦11月20日\n壬寅 三隣亡 寅の日"},
  };
  for (const auto& c : kCases) {
    // Every mode: the texts never depend on the weekday captions.
    for (int mode : {0, 1, 2}) {
      EXPECT_EQ(TextsOf(c.year, c.month, c.day, c.isToday, mode).ToolTip, c.toolTip)
          << c.year << "-" << c.month << "-" << c.day << " mode " << mode;
    }
  }
}

TEST(DescribeDay, DescriptionIsTheToolTipInOneLine) {
  const struct {
    int year, month, day;
  } kDays[] = {{2026, 12, 20}, {2024, 1, 1}, {2026, 3, 20}, {1860, 1, 1}, {2019, 5, 1}};
  for (const auto& d : kDays) {
    for (bool isToday : {false, true}) {
      const DayTexts texts = TextsOf(d.year, d.month, d.day, isToday);
      std::string joined = texts.ToolTip;
      for (char& c : joined) {
        if (c == '\n') c = ' ';
      }
      EXPECT_EQ(texts.Description, joined);
      EXPECT_EQ(texts.Description.find('\n'), std::string::npos);
    }
  }
  EXPECT_EQ(TextsOf(2027, 1, 1, true).Description,
            "今日 2027年1月1日 令和9年1月1日 金曜日 仏滅 旧暦11月24日 庚辰 元日");
}

TEST(DescribeDay, EndsWithTheHolidaysNameWhereThereIsOne) {
  const struct {
    int year, month, day;
    const char* lastLine;
  } kCases[] = {
      {2019, 5, 1, "天皇の即位の日"},
      {2019, 5, 6, "立夏 振替休日"},
      {2026, 9, 22, "国民の休日"},
      {2026, 9, 21, "敬老の日"},
      {1948, 9, 23, "秋分 彼岸の中日 秋分の日"},
      {1989, 2, 24, "昭和天皇の大喪の礼"},
      // No holiday, no term, no 雑節: the 干支 line is the last.
      {2026, 9, 24, "辛丑"},
      {1948, 7, 19, "乙巳 巳の日"},  // the holiday law from the 20th
  };
  for (const auto& c : kCases) {
    const DayTexts texts = TextsOf(c.year, c.month, c.day, false);
    const std::string& text = texts.ToolTip;
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.lastLine) << text;
    EXPECT_TRUE(texts.Description.ends_with(std::string(" ") + c.lastLine)) << texts.Description;
  }
}

TEST(DescribeDay, EmptyCellIsEmptyEvenIfToday) {
  const MonthGrid grid = ComputeMonthGrid(2026, 12, 1);
  const AlmanacNotes notes = NotesOf({2026, 12, 1});
  for (const GridCell& cell : grid.Cells) {
    if (cell.Day != 0) continue;
    for (bool isToday : {false, true}) {
      const DayTexts texts = DescribeDay(grid, cell, notes, isToday);
      EXPECT_EQ(texts.ToolTip, "");
      EXPECT_EQ(texts.Description, "");
    }
  }
}

}  // namespace
}  // namespace sovaki
