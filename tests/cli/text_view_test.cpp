// The terminal views read back column by column against the month grid, and
// measured with the C library's wcswidth rather than our own width count.
#include "cli/text_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calendar/calendar.h"

namespace sovaki::cli {
namespace {

// The newline that ends the text adds no empty last line, while blank lines in between are kept,
// so the size is the number of lines drawn.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Drops everything from an ESC to the next 'm', so "\x1b[31m7\x1b[0m" becomes "7". This fits
// colour sequences only; one ending in another letter would swallow text up to a later 'm'.
std::string WithoutEscapes(const std::string& line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\x1b') {
      while (i < line.size() && line[i] != 'm') ++i;
      // i rests on the 'm' here, and the loop's own increment steps past it.
      continue;
    }
    plain += line[i];
  }
  return plain;
}

// Terminal columns as the C library counts them in a UTF-8 locale.
int Columns(const std::string& line) {
  // Each wide character comes from at least one byte, so the byte count plus a terminator is room
  // enough.
  std::wstring wide(line.size() + 1, L'\0');
  const std::size_t length = std::mbstowcs(wide.data(), line.c_str(), wide.size());
  EXPECT_NE(length, static_cast<std::size_t>(-1)) << line;
  // wcswidth gives -1 when it meets a control character, so coloured lines must go through
  // WithoutEscapes first.
  return wcswidth(wide.c_str(), length);
}

// The text in terminal columns [first, first + count) of a line, blanks
// trimmed; wide characters counted as two columns.
std::string ColumnsText(const std::string& line, int first, int count) {
  std::wstring wide(line.size() + 1, L'\0');
  wide.resize(std::mbstowcs(wide.data(), line.c_str(), wide.size()));
  std::wstring picked;
  int column = 0;
  for (const wchar_t c : wide) {
    // A character belongs to the range its first column lies in. With first 5 and count 4, a wide
    // character starting at column 8 is taken whole, and one starting at column 4 is left out.
    if (column >= first && column < first + count) picked += c;
    column += wcwidth(c);
  }
  // A character takes at most four bytes in UTF-8, plus one for the terminator.
  std::string text(picked.size() * 4 + 1, '\0');
  text.resize(std::wcstombs(text.data(), picked.c_str(), text.size()));
  const std::size_t start = text.find_first_not_of(' ');
  // An all-blank range has no first character to cut from, so an empty cell reads as "" and can be
  // compared with empty text.
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

class TextViewTest : public ::testing::Test {
 protected:
  // The conversions and widths above depend on the process locale. A program starts in the "C"
  // locale, so a test that measures text has to use this fixture.
  static void SetUpTestSuite() { ASSERT_TRUE(std::setlocale(LC_ALL, "C.UTF-8")); }
};

// Five, six and seven rows, both ends of the table, and a month whose days
// run into a leap lunar month.
const struct {
  int year, month;
  // Rows of six cells, one column for each label; seven rows fill all 42 cells of the grid.
  int rows;
} kMonths[] = {
    {1860, 4, 5}, {2024, 1, 7},  {1889, 3, 7}, {2024, 5, 6},
    {1860, 1, 6}, {2099, 12, 6}, {2034, 1, 6}, {2033, 12, 6},
};

TEST_F(TextViewTest, EveryDayStandsInItsGridCellInEveryMode) {
  for (const auto& m : kMonths) {
    for (int16_t mode = 0; mode <= 2; ++mode) {
      SCOPED_TRACE(::testing::Message() << m.year << "-" << m.month << " mode " << mode);
      const MonthGrid grid = ComputeMonthGrid(m.year, m.month, mode);
      const std::vector<std::string> lines =
          Lines(MonthView(m.year, m.month, ViewStyle{{mode}, false, std::nullopt}));
      // Mode 0 draws only day numbers; the other modes put a line of weekday names under each line
      // of numbers.
      const int linesPerRow = mode == 0 ? 1 : 2;
      // The 2 stands for the title and the label line: January 2024 in mode 1 has 2 + 7 * 2 = 16
      // lines. Fatal, since the lines are indexed below.
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 + m.rows * linesPerRow));
      EXPECT_EQ(ColumnsText(lines[0], 0, kMonthWidth),
                std::to_string(m.year) + "年" + std::to_string(m.month) + "月");
      for (int column = 0; column < 6; ++column) {
        // Columns are 5 apart, 4 for the text and 1 for the gap, and two wide characters fill the
        // 4.
        EXPECT_EQ(ColumnsText(lines[1], column * 5, 4), DayLabelNames[column]);
      }
      for (int cell = 0; cell < m.rows * 6; ++cell) {
        const GridCell& expected = grid.Cells[static_cast<std::size_t>(cell)];
        const std::string& numberLine = lines[2 + cell / 6 * linesPerRow];
        EXPECT_EQ(ColumnsText(numberLine, cell % 6 * 5, 4), expected.DayText) << "cell " << cell;
        if (mode > 0) {
          EXPECT_EQ(ColumnsText(lines[3 + cell / 6 * 2], cell % 6 * 5, 4), expected.WeekdayText)
              << "cell " << cell;
        }
      }
    }
  }
}

TEST_F(TextViewTest, EveryLineOfAMonthHasTheSameDisplayWidth) {
  const CivilDate today{2024, 1, 7};  // a Sunday, red and reversed
  for (const auto& m : kMonths) {
    for (int16_t mode = 0; mode <= 2; ++mode) {
      for (const bool color : {false, true}) {
        SCOPED_TRACE(::testing::Message() << m.year << "-" << m.month << " mode " << mode
                                          << (color ? " in colour" : ""));
        const std::string view = MonthView(m.year, m.month, ViewStyle{{mode}, color, today});
        for (const std::string& line : Lines(view)) {
          // Exact equality means short rows are padded to the full width and colour adds no
          // columns.
          EXPECT_EQ(Columns(WithoutEscapes(line)), kMonthWidth) << line;
        }
      }
    }
  }
}

// Months side by side: `across` to a row, each row after a blank line,
// each month in its column as MonthLines draws it alone; the index of the
// line after the last row.
std::size_t ExpectMonthsSideBySide(const std::vector<std::string>& lines, std::size_t at,
                                   const std::vector<std::vector<std::string>>& months,
                                   int across) {
  // Two blank columns separate neighbouring months, so there is one gap fewer than there are
  // months.
  const int width = across * kMonthWidth + (across - 1) * 2;
  for (std::size_t first = 0; first < months.size(); first += static_cast<std::size_t>(across)) {
    if (first > 0) {
      EXPECT_EQ(ColumnsText(lines[at], 0, width), "") << "line " << at;
      ++at;
    }
    // A row of months is as tall as its tallest month, and the next row starts below that.
    std::size_t height = 0;
    // The last row may be partly filled: 12 months at 5 across make rows of 5, 5 and 2.
    for (std::size_t k = 0; k < static_cast<std::size_t>(across) && first + k < months.size();
         ++k) {
      const std::vector<std::string>& month = months[first + k];
      for (std::size_t i = 0; i < month.size(); ++i) {
        EXPECT_LT(at + i, lines.size());
        // A fatal assertion cannot be used in a function that returns a value, so this return
        // keeps the next check from reading past the end. The caller's size comparison runs all
        // the same.
        if (at + i >= lines.size()) return at;
        EXPECT_EQ(ColumnsText(lines[at + i], static_cast<int>(k) * (kMonthWidth + 2), kMonthWidth),
                  ColumnsText(month[i], 0, kMonthWidth))
            << "month " << first + k << " line " << i;
      }
      height = std::max(height, month.size());
    }
    at += height;
  }
  // Callers compare this with the number of lines, which exposes extra lines after the last month.
  return at;
}

TEST_F(TextViewTest, YearViewSetsTheMonthsInTheSheetsOrderAsManyAcrossAsAsked) {
  for (const int across : {1, 2, 3, 4, 5, 6, 12}) {
    for (int16_t mode = 0; mode <= 2; ++mode) {
      SCOPED_TRACE(::testing::Message() << "mode " << mode << ", " << across << " across");
      ViewStyle style{{mode}, false, std::nullopt};
      style.MonthsAcross = across;
      const std::vector<std::string> lines = Lines(YearView(2024, style));
      const int width = across * kMonthWidth + (across - 1) * 2;
      EXPECT_EQ(ColumnsText(lines[0], 0, width), "2024年");
      // Lines under the title may end early, for instance in a partly filled row, so only the
      // title has to reach the full width.
      for (const std::string& line : lines) EXPECT_LE(Columns(line), width) << line;
      EXPECT_EQ(Columns(lines[0]), width);
      EXPECT_EQ(ColumnsText(lines[1], 0, width), "");
      std::vector<std::vector<std::string>> months;
      for (int month = 1; month <= 12; ++month) {
        // The heading is the month alone, because the year stands in the sheet's title;
        // ThreeMonthView's months carry their year.
        months.push_back(
            MonthLines(ComputeMonthGrid(2024, month, mode), std::to_string(month) + "月", style));
      }
      EXPECT_EQ(ExpectMonthsSideBySide(lines, 2, months, across), lines.size());
    }
  }
}

TEST_F(TextViewTest, ThreeMonthsAreTheMonthBeforeAndAfterWithinTheTable) {
  // A neighbour outside the table is left out, not replaced: January 1860 shows two months. With 2
  // across, the third month wraps to a second row.
  const struct {
    int16_t year, month;
    int across;
    std::vector<std::pair<int, int>> shown;
  } kCases[] = {
      {2026, 12, 3, {{2026, 11}, {2026, 12}, {2027, 1}}},
      {2027, 1, 3, {{2026, 12}, {2027, 1}, {2027, 2}}},
      {2026, 6, 2, {{2026, 5}, {2026, 6}, {2026, 7}}},
      {2026, 6, 1, {{2026, 5}, {2026, 6}, {2026, 7}}},
      {1860, 1, 3, {{1860, 1}, {1860, 2}}},
      {2099, 12, 3, {{2099, 11}, {2099, 12}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << ", " << c.across << " across");
    ViewStyle style{{1}, false, std::nullopt};
    style.MonthsAcross = c.across;
    const std::vector<std::string> lines = Lines(ThreeMonthView(c.year, c.month, style));
    std::vector<std::vector<std::string>> months;
    for (const auto& [year, month] : c.shown) {
      months.push_back(MonthLines(ComputeMonthGrid(year, month, 1),
                                  std::to_string(year) + "年" + std::to_string(month) + "月",
                                  style));
    }
    EXPECT_EQ(ExpectMonthsSideBySide(lines, 0, months, c.across), lines.size());
  }
}

// Months are 29 columns wide with gaps of 2, so n of them need 31n - 2: 60 for two, 91 for three.
// A width too small for one month still gives 1, and the answer stops at 12. Zero or less counts
// as unknown.
TEST(MonthsAcrossIn, AsManyAsTheWidthHoldsThreeWhenUnknown) {
  const struct {
    int columns, across;
  } kCases[] = {
      {0, 3},  {-5, 3}, {1, 1},   {29, 1},  {59, 1},  {60, 2},   {80, 2},
      {90, 2}, {91, 3}, {121, 3}, {122, 4}, {200, 6}, {370, 12}, {1000, 12},
  };
  for (const auto& c : kCases) EXPECT_EQ(MonthsAcrossIn(c.columns), c.across) << c.columns;
}

TEST_F(TextViewTest, ColourMarksSundaysRedAndTodayReversedAndNothingElse) {
  const struct {
    bool color;
    std::optional<CivilDate> today;
    // A day that is both Sunday and today opens red, then reverse, and closes with a single reset.
    std::vector<std::string> marked;  // the escaped texts expected, in order
  } kCases[] = {
      {false, CivilDate{2024, 1, 10}, {}},
      {true,
       std::nullopt,
       {"\x1b[31m7\x1b[0m", "\x1b[31m14\x1b[0m", "\x1b[31m21\x1b[0m", "\x1b[31m28\x1b[0m"}},
      {true,
       CivilDate{2024, 1, 10},
       {"\x1b[31m7\x1b[0m", "\x1b[7m10\x1b[0m", "\x1b[31m14\x1b[0m", "\x1b[31m21\x1b[0m",
        "\x1b[31m28\x1b[0m"}},
      {true,
       CivilDate{2024, 1, 14},
       {"\x1b[31m7\x1b[0m", "\x1b[31m\x1b[7m14\x1b[0m", "\x1b[31m21\x1b[0m", "\x1b[31m28\x1b[0m"}},
      // Today in another month reverses nothing here.
      {true,
       CivilDate{2024, 2, 10},
       {"\x1b[31m7\x1b[0m", "\x1b[31m14\x1b[0m", "\x1b[31m21\x1b[0m", "\x1b[31m28\x1b[0m"}},
  };
  for (const auto& c : kCases) {
    const std::string view = MonthView(2024, 1, ViewStyle{{0}, c.color, c.today});
    std::vector<std::string> marked;
    for (std::size_t at = view.find('\x1b'); at != std::string::npos; at = view.find('\x1b', at)) {
      // The 4 is the length of the reset sequence. Searching for the reset keeps a doubly marked
      // day such as the 14th as one entry.
      const std::size_t end = view.find("\x1b[0m", at) + 4;
      marked.push_back(view.substr(at, end - at));
      // Continuing after the reset keeps its own ESC from being taken for the start of another
      // mark.
      at = end;
    }
    // Comparing the whole list also catches marks that should not be there and marks out of order.
    EXPECT_EQ(marked, c.marked);
  }
}

TEST_F(TextViewTest, HolidaysAreRedLikeSundaysWhenAskedFor) {
  // 2026-01-01 元日 is a Thursday, 2026-01-12 成人の日 a Monday.
  for (const bool holidays : {false, true}) {
    const std::string view = MonthView(2026, 1, ViewStyle{{0, holidays}, true, std::nullopt});
    for (const char* day : {"1", "12"}) {
      // The reset right after the digits makes the match exact, so "1" is not found in a marked 11
      // or 12.
      EXPECT_EQ(view.find("\x1b[31m" + std::string(day) + "\x1b[0m") != std::string::npos, holidays)
          << day;
    }
    EXPECT_NE(view.find("\x1b[31m4\x1b[0m"), std::string::npos);  // a Sunday either way
    // 2 January is a Friday and no holiday, so it stays plain with the option on or off.
    EXPECT_EQ(view.find("\x1b[31m2\x1b[0m"), std::string::npos);
  }
}

TEST_F(TextViewTest, SundayWeekdayNamesAreRedInColour) {
  const std::string view = MonthView(2024, 1, ViewStyle{{1}, true, std::nullopt});
  EXPECT_NE(view.find("\x1b[31m日\x1b[0m"), std::string::npos);
  // Without a reset in the search text, this catches red text that merely begins with Monday's
  // name.
  EXPECT_EQ(view.find("\x1b[31m月"), std::string::npos);
}

}  // namespace
}  // namespace sovaki::cli
