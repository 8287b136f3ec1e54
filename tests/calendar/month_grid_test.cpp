// The month grid, on the listed months cell by cell and on all
// 2880 months against the independent reference.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "tests/calendar/reference.h"

namespace sovaki {
namespace {

using test::Reference;

// The cell of each day 1..DaysInMonth, -1 for a day found in no cell or in
// more than one.
std::vector<int> CellsOfDays(const MonthGrid& grid) {
  // Slot 0 stays at -1 and unused, so that a day number is its own index.
  std::vector<int> cells(static_cast<std::size_t>(grid.DaysInMonth) + 1, -1);
  std::vector<int> seen(cells.size(), 0);
  for (int cell = 0; cell < 42; ++cell) {
    const int day = grid.Cells[static_cast<std::size_t>(cell)].Day;
    // Blank cells hold day 0. They are passed over here, as is a day past the month's end, because
    // either would miscount or index outside the vectors.
    if (day < 1 || day > grid.DaysInMonth) continue;
    cells[static_cast<std::size_t>(day)] = cell;
    ++seen[static_cast<std::size_t>(day)];
  }
  for (std::size_t day = 1; day < cells.size(); ++day) {
    if (seen[day] != 1) cells[day] = -1;
  }
  return cells;
}

// Days first..last lie in consecutive cells from firstCell on.
struct DayRun {
  int firstDay;
  int lastDay;
  int firstCell;
};

// The grid has six columns, and a day stands in the column of its label. In January 2024, day 1 is
// lunar 11/20 with label 5 and takes cell 5; day 2 has label 0 and opens the next row at cell 6.
// Day 10 ends the lunar month at cell 14, label 2. Day 11 is lunar 12/1 with label 5, so it jumps
// to cell 17 and leaves 15 and 16 blank.
TEST(ComputeMonthGrid, ListedMonthsCellByCell) {
  const struct {
    int year, month;
    int daysInMonth;
    int firstWeekday;
    std::vector<DayRun> runs;
    std::vector<int> sundays;
  } kCases[] = {
      {2024, 1, 31, 2, {{1, 1, 5}, {2, 10, 6}, {11, 31, 17}}, {7, 14, 21, 28}},
      {1889, 3, 31, 6, {{1, 1, 5}, {2, 30, 7}, {31, 31, 38}}, {3, 10, 17, 24, 31}},
      {1900, 2, 28, 5, {{1, 28, 1}}, {4, 11, 18, 25}},
      {1860, 4, 30, 1, {{1, 30, 0}}, {1, 8, 15, 22, 29}},
      {2033, 12, 31, 5, {{1, 31, 1}}, {4, 11, 18, 25}},
      {2034, 1, 31, 1, {{1, 19, 2}, {20, 31, 23}}, {1, 8, 15, 22, 29}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month);
    const MonthGrid grid = ComputeMonthGrid(c.year, c.month, 0);
    EXPECT_EQ(grid.Year, c.year);
    EXPECT_EQ(grid.Month, c.month);
    EXPECT_EQ(grid.DaysInMonth, c.daysInMonth);
    EXPECT_EQ(grid.FirstWeekday, c.firstWeekday);
    std::array<int, 42> expected{};  // day of each cell, 0 for none
    for (const DayRun& run : c.runs) {
      for (int day = run.firstDay; day <= run.lastDay; ++day) {
        expected[static_cast<std::size_t>(run.firstCell + day - run.firstDay)] = day;
      }
    }
    // Cells that no run covers expect 0, so a stray day in a gap, such as cells 21 and 22 of
    // January 2034, fails too.
    for (std::size_t cell = 0; cell < 42; ++cell) {
      EXPECT_EQ(grid.Cells[cell].Day, expected[cell]) << "cell " << cell;
    }
    for (int day = 1; day <= c.daysInMonth; ++day) {
      const bool sunday = std::find(c.sundays.begin(), c.sundays.end(), day) != c.sundays.end();
      const int cell = CellsOfDays(grid)[static_cast<std::size_t>(day)];
      // Stops before a -1 is cast to a huge unsigned index in the next line.
      ASSERT_GE(cell, 0) << "day " << day;
      EXPECT_EQ(grid.Cells[static_cast<std::size_t>(cell)].TextColor, sunday ? 255u : 0u)
          << "day " << day;
    }
  }
}

// 2033-12-22 opens the leap 11th month after a 30-day month 11. Thirty is a multiple of 6, so the
// label runs on from 3 to 4 with no blank cell. 2034-01-20 follows a 29-day month and bears a new
// number, so it goes from cell 20 to 23.
TEST(ComputeMonthGrid, LunarDatesInListedCells) {
  const struct {
    int year, month, day;
    int cell;
    int lunarMonth, lunarDay;
    bool leap;
  } kCases[] = {
      {2024, 1, 1, 5, 11, 20, false},  {2024, 1, 11, 17, 12, 1, false},
      {2033, 12, 22, 22, 11, 1, true}, {2034, 1, 1, 2, 11, 11, true},
      {2034, 1, 20, 23, 12, 1, false}, {1889, 3, 31, 38, 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const MonthGrid grid = ComputeMonthGrid(c.year, c.month, 0);
    const GridCell& cell = grid.Cells[static_cast<std::size_t>(c.cell)];
    EXPECT_EQ(cell.Day, c.day);
    EXPECT_EQ(cell.DayLabel, c.cell % 6);
    // A lunarMonth of 0 marks a row whose lunar date is not compared: 1889-03-31 is listed for its
    // cell, 38, and its label, 38 % 6 = 2.
    if (c.lunarMonth == 0) continue;
    EXPECT_EQ(cell.LunarDate.LunarMonth, c.lunarMonth);
    EXPECT_EQ(cell.LunarDate.LunarDay, c.lunarDay);
    EXPECT_EQ(cell.LunarDate.IsLeapMonth, c.leap);
  }
}

// By the century rule 1900 is no leap year and 2000 is one. The last day must also have a cell, so
// a right length with a short fill still fails.
TEST(ComputeMonthGrid, FebruaryLengths) {
  const struct {
    int year;
    int days;
  } kCases[] = {{1860, 29}, {1861, 28}, {1900, 28}, {1904, 29}, {2000, 29},
                {2023, 28}, {2024, 29}, {2096, 29}, {2099, 28}};
  for (const auto& c : kCases) {
    const MonthGrid grid = ComputeMonthGrid(c.year, 2, 0);
    EXPECT_EQ(grid.DaysInMonth, c.days) << c.year;
    EXPECT_EQ(DaysInMonth(c.year, 2), c.days) << c.year;
    EXPECT_GE(CellsOfDays(grid)[static_cast<std::size_t>(c.days)], 0) << c.year;
  }
}

TEST(DaysInMonth, EveryMonthOfTheRange) {
  for (int year = 1860; year <= 2099; ++year) {
    for (int month = 1; month <= 12; ++month) {
      ASSERT_EQ(DaysInMonth(year, month), test::GregorianMonthLength(year, month))
          << year << "-" << month;
    }
  }
}

TEST(ComputeMonthGrid, WeekdayTextsPerMode) {
  // 2024-01-01 is a Monday; days 1..7 run Monday to Sunday.
  const struct {
    int mode;
    std::array<const char*, 7> names;  // days 1..7
  } kCases[] = {
      {0, {"", "", "", "", "", "", ""}},
      {1, {"月", "火", "水", "木", "金", "土", "日"}},
      {2, {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"}},
  };
  for (const auto& c : kCases) {
    const MonthGrid grid = ComputeMonthGrid(2024, 1, c.mode);
    const std::vector<int> cells = CellsOfDays(grid);
    for (int day = 1; day <= 7; ++day) {
      const GridCell& cell =
          grid.Cells[static_cast<std::size_t>(cells[static_cast<std::size_t>(day)])];
      EXPECT_EQ(cell.WeekdayText, c.names[static_cast<std::size_t>(day - 1)])
          << "mode " << c.mode << " day " << day;
      EXPECT_EQ(cell.WeekdayIndex, (day + 2) % 7) << "day " << day;  // Monday is index 3
      EXPECT_EQ(cell.TextColor, day == 7 ? kRed : kBlack) << "day " << day;
    }
  }
}

// The Japanese and English names by weekday number 1 Sunday .. 7 Saturday.
constexpr std::array<const char*, 8> kJapanese = {"", "日", "月", "火", "水", "木", "金", "土"};
constexpr std::array<const char*, 8> kEnglish = {"",    "SUN", "MON", "TUE",
                                                 "WED", "THU", "FRI", "SAT"};

// Checks each month in each mode in two ways: the values of each day against Reference, and the
// layout by its own rules, from one day's cell to the next. Along the way it tallies the rows used
// and the highest cell reached, which are compared with fixed totals at the end.
TEST(ComputeMonthGrid, AllMonthsAllModes) {
  const Reference& ref = Reference::Get();
  std::map<int, int> monthsByRows;
  int highestCell = 0;
  std::vector<std::string> monthsReachingHighest;
  int failingMonths = 0;
  for (int year = 1860; year <= 2099 && failingMonths < 5; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(::testing::Message() << year << "-" << month << " mode " << mode);
        const MonthGrid grid = ComputeMonthGrid(year, month, mode);
        const int length = test::GregorianMonthLength(year, month);
        const int firstIndex = ref.IndexOf({year, month, 1});
        ASSERT_EQ(grid.Year, year);
        ASSERT_EQ(grid.Month, month);
        ASSERT_EQ(grid.DaysInMonth, length);
        EXPECT_EQ(grid.FirstWeekday, ref.WeekdayAt(firstIndex));

        const std::vector<int> cells = CellsOfDays(grid);
        int previousCell = -1;
        for (int day = 1; day <= length; ++day) {
          const int index = cells[static_cast<std::size_t>(day)];
          ASSERT_GE(index, 0) << "day " << day << " not in exactly one cell";
          const GridCell& cell = grid.Cells[static_cast<std::size_t>(index)];
          const test::RefLunar& lunar = ref.LunarAt(firstIndex + day - 1);
          const int weekday = ref.WeekdayAt(firstIndex + day - 1);
          EXPECT_EQ(cell.LunarDate.LunarMonth, lunar.Month) << day;
          EXPECT_EQ(cell.LunarDate.LunarDay, lunar.Day) << day;
          EXPECT_EQ(cell.LunarDate.IsLeapMonth, lunar.Leap) << day;
          EXPECT_EQ(cell.DayLabel, ((lunar.Month - 1) % 6 + lunar.Day - 1) % 6) << day;
          EXPECT_EQ(index % 6, cell.DayLabel) << day;
          EXPECT_EQ(cell.DayText, std::to_string(day));
          // Turns weekday 1..7 into an index that starts at Friday: Friday, 6, gives 0 and Sunday,
          // 1, gives 2.
          EXPECT_EQ(cell.WeekdayIndex, (weekday + 1) % 7) << day;
          EXPECT_EQ(cell.TextColor, weekday == 1 ? 255u : 0u) << day;
          const char* name = mode == 0   ? ""
                             : mode == 1 ? kJapanese[static_cast<std::size_t>(weekday)]
                                         : kEnglish[static_cast<std::size_t>(weekday)];
          EXPECT_EQ(cell.WeekdayText, name) << day;
          // Day 1 in row 0; then the same row while the label rises, the next
          // row when it falls.
          if (day == 1) {
            EXPECT_LT(index, 6);
          } else {
            // From cell 5 to 6 the column falls from 5 to 0, so the row must grow by one; from
            // cell 14 to 17 it rises from 2 to 5 and the row stays.
            const bool rises = index % 6 > previousCell % 6;
            EXPECT_EQ(index / 6, previousCell / 6 + (rises ? 0 : 1)) << day;
          }
          previousCell = index;
        }
        // Cell 38 is the highest that a day reaches in these years, so the last three cells stay
        // blank in every month.
        for (std::size_t index = 39; index < 42; ++index) {
          EXPECT_EQ(grid.Cells[index].Day, 0) << "cell " << index;
        }
        for (const GridCell& cell : grid.Cells) {
          if (cell.Day != 0) continue;
          EXPECT_EQ(cell.DayText, "");
          EXPECT_EQ(cell.WeekdayText, "");
        }
        // The tallies take one mode, as counting all three would triple them. previousCell is now
        // the cell of the last day: 38 gives 38 / 6 + 1 = 7 rows.
        if (mode == 0) {
          ++monthsByRows[previousCell / 6 + 1];
          // A new maximum empties the list before the next check adds its month, so the list ends
          // up with just the months that tie for the highest cell.
          if (previousCell > highestCell) {
            highestCell = previousCell;
            monthsReachingHighest.clear();
          }
          if (previousCell == highestCell) {
            monthsReachingHighest.push_back(std::to_string(year) + "-" + std::to_string(month));
          }
        }
        if (::testing::Test::HasFailure()) ++failingMonths;
      }
    }
  }
  // The counts add up to 240 * 12 = 2880, one for each month.
  EXPECT_EQ(monthsByRows, (std::map<int, int>{{5, 74}, {6, 2334}, {7, 472}}));
  // March 1889 gets there from cell 5: 30 steps, one blank cell after a 30-day lunar month and two
  // after a 29-day one, 5 + 30 + 1 + 2.
  EXPECT_EQ(highestCell, 38);
  EXPECT_EQ(monthsReachingHighest, (std::vector<std::string>{"1889-3", "1957-3"}));
}

// Every call starts afresh: a grid does not depend on the grid before it.
TEST(ComputeMonthGrid, KeepsNothingBetweenCalls) {
  const MonthGrid before = ComputeMonthGrid(2034, 1, 2);
  // Another month and another mode come in between, so leftover days or Japanese names would show
  // in the third grid.
  ComputeMonthGrid(1889, 3, 1);
  const MonthGrid after = ComputeMonthGrid(2034, 1, 2);
  for (std::size_t cell = 0; cell < 42; ++cell) {
    EXPECT_EQ(after.Cells[cell].Day, before.Cells[cell].Day);
    EXPECT_EQ(after.Cells[cell].WeekdayText, before.Cells[cell].WeekdayText);
  }
}

}  // namespace
}  // namespace sovaki
