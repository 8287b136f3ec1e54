// What the window shows for a month: the year and month captions, one day
// number per cell of the grid, the weekday names in the chosen language, and
// red on Sundays.
#include <set>

#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

using ShowMonthTest = WindowTest;

// Cell numbers run along rows of six and do not rise in step with the days: day 10 is in cell 14,
// day 11 in cell 17, and 15 and 16 between them stay empty.
TEST_F(ShowMonthTest, January2024) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  EXPECT_EQ(w.lblNen->Caption(), "2024");
  EXPECT_EQ(w.lblGetu->Caption(), "1");
  const struct {
    int cell;
    const char* text;
  } kCells[] = {{0, ""},    {4, ""},    {5, "1"}, {6, "2"}, {14, "10"}, {15, ""}, {16, ""},
                {17, "11"}, {37, "31"}, {38, ""}, {39, ""}, {40, ""},   {41, ""}};
  for (const auto& c : kCells) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(w.lblHN[c.cell]->Caption(), c.text);
    // The window opens in weekday mode 0, so even cells that hold a day have no name.
    EXPECT_EQ(w.lblSY[c.cell]->Caption(), "");
  }
}

// Days 30 and 31 are three cells apart, in 35 and 38, so the month reaches the row that starts at
// cell 36.
TEST_F(ShowMonthTest, March1889PutsDay31InTheLastRow) {
  Open({1889, 3, 1});
  EXPECT_EQ(Window().lblHN[38]->Caption(), "31");
  EXPECT_EQ(Window().lblHN[35]->Caption(), "30");
  for (int c = 39; c < 42; ++c) EXPECT_EQ(Window().lblHN[c]->Caption(), "");
}

TEST_F(ShowMonthTest, ShorterMonthClearsTheCellsOfTheLongerOne) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  w.mnuNiti->Action().trigger();
  w.cmdYokugetu->click();  // 2024-02 has 29 days and ends in an earlier cell
  // Mode 1 is the one mnuNiti selects; the expected names are right only while the two agree.
  const MonthGrid february = ComputeMonthGrid(2024, 2, 1);
  for (int c = 0; c < 42; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.lblHN[c]->Caption(), february.Cells[c].DayText);
    EXPECT_EQ(w.lblSY[c]->Caption(), february.Cells[c].WeekdayText);
  }
  // Cell 37 held January's 31, so text left over from that month would show here, whatever the
  // computed grid says.
  EXPECT_EQ(w.lblHN[37]->Caption(), "");
  EXPECT_EQ(w.lblSY[37]->Caption(), "");
}

TEST_F(ShowMonthTest, SundaysAreRedInEveryMode) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  const struct {
    toolkit::MenuItem* item;
    const char* sundayName;
  } kModes[] = {{w.mnuNasi, ""}, {w.mnuNiti, "日"}, {w.mnuEi, "SUN"}};
  for (const auto& mode : kModes) {
    SCOPED_TRACE(mode.sundayName);
    mode.item->Action().trigger();
    int sundays = 0;
    for (int c = 0; c < 42; ++c) {
      // std::stoi throws on an empty string, so cells without a day must be skipped first.
      if (w.lblHN[c]->Caption().empty()) continue;
      const int day = std::stoi(w.lblHN[c]->Caption());
      // WeekdayOf gives 1 for a Sunday.
      const bool sunday = WeekdayOf(2024, 1, day) == 1;
      sundays += sunday;
      EXPECT_EQ(w.lblHN[c]->ForeColor(), sunday ? kRed : kBlack) << "day " << day;
      EXPECT_EQ(w.lblSY[c]->ForeColor(), sunday ? kRed : kBlack) << "day " << day;
      if (sunday) {
        EXPECT_EQ(w.lblSY[c]->Caption(), mode.sundayName);
      }
    }
    // Without this count the loop would also pass if the Sundays were missing from the grid.
    EXPECT_EQ(sundays, 4);  // 7, 14, 21, 28
  }
}

TEST_F(ShowMonthTest, SwitchingLanguageReplacesTheNames) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  w.mnuNiti->Action().trigger();
  EXPECT_EQ(w.lblSY[5]->Caption(), "月");  // 1 January 2024, a Monday
  w.mnuEi->Action().trigger();
  EXPECT_EQ(w.lblSY[5]->Caption(), "MON");
  w.mnuNasi->Action().trigger();
  // Names were on show just before, so this proves they are cleared, not merely never set.
  for (int c = 0; c < 42; ++c) EXPECT_EQ(w.lblSY[c]->Caption(), "");
}

TEST_F(ShowMonthTest, EveryMonthOfAYearMatchesItsGrid) {
  Open({2033, 1, 1});
  frmSovaki& w = Window();
  w.mnuEi->Action().trigger();
  // Two years are checked, 2033-01 to 2034-12; the last click moves on to 2035-01, which is not
  // compared.
  for (int month = 1; month <= 24; ++month) {
    const CalendarState& s = w.State();
    const MonthGrid grid = ComputeMonthGrid(s.CurYear, s.CurMonth, 2);
    for (int c = 0; c < 42; ++c) {
      ASSERT_EQ(w.lblHN[c]->Caption(), grid.Cells[c].DayText) << s.CurYear << "-" << s.CurMonth;
      ASSERT_EQ(w.lblSY[c]->Caption(), grid.Cells[c].WeekdayText);
    }
    w.cmdYokugetu->click();
  }
}

}  // namespace
}  // namespace sovaki::testing
