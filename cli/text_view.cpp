/*
 * Lays month grids out as text for one month, three months or a year. MonthLines turns a grid into
 * separate lines, and SideBySide joins the lines of several months into rows. This depends on each
 * line filling the month's width in visible columns, so padding is counted apart from the colour
 * escapes, which take up none. Months may differ in height, and the shorter ones are filled up
 * with blanks.
 */
#include "cli/text_view.h"

#include <algorithm>

#include "calendar/grid_lookup.h"
#include "cli/display_width.h"

namespace sovaki::cli {
namespace {

constexpr int kCellWidth = 4;
constexpr std::string_view kRedEscape = "\x1b[31m";
constexpr std::string_view kReverseEscape = "\x1b[7m";
constexpr std::string_view kResetEscape = "\x1b[0m";
constexpr std::string_view kMonthGap = "  ";

// The visible text of a cell, wrapped in the escapes of its colour.
std::string Styled(std::string_view text, bool red, bool reverse, const ViewStyle& style) {
  if (!style.Color || (!red && !reverse)) return std::string(text);
  std::string styled;
  if (red) styled += kRedEscape;
  if (reverse) styled += kReverseEscape;
  styled += text;
  styled += kResetEscape;
  return styled;
}

// A day number ends in the third of the cell's four columns, under the
// middle of its label; a weekday name starts where the number's tens would.
std::string NumberCell(const GridCell& cell, bool isToday, const ViewStyle& style) {
  if (cell.Day == 0) return std::string(kCellWidth, ' ');
  const std::string number = Styled(cell.DayText, cell.TextColor == kRed, isToday, style);
  // The padding follows from the day, not from the styled string's length, which includes escapes:
  // 7 gets two blanks before it and 17 one, then one after, four columns either way. Being outside
  // the styled text, the blanks are not reversed for today.
  return std::string(cell.Day < 10 ? 2 : 1, ' ') + number + " ";
}

std::string WeekdayCell(const GridCell& cell, const ViewStyle& style) {
  if (cell.Day == 0) return std::string(kCellWidth, ' ');
  // Appended to the blank, since for " " + text GCC 12 at -O3 sees an overlap
  // that cannot happen (-Wrestrict).
  return PadRight(
      std::string(" ").append(Styled(cell.WeekdayText, cell.TextColor == kRed, false, style)),
      kCellWidth);
}

std::string JoinCells(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ' ';
    line += cells[i];
  }
  return line;
}

// Rows 0 .. the last that holds a day.
int RowsUsed(const MonthGrid& grid) {
  int last = 0;
  for (int i = 0; i < 42; ++i) {
    if (grid.Cells[static_cast<std::size_t>(i)].Day != 0) last = i;
  }
  // Six cells to a row: a last day at index 30 gives 6 rows, at 36 gives 7. A grid without days
  // still counts one row.
  return last / 6 + 1;
}

std::string MonthTitle(const MonthGrid& grid) {
  return std::to_string(grid.Year) + "年" + std::to_string(grid.Month) + "月";
}

int RowWidth(int months) {
  return months * kMonthWidth + (months - 1) * static_cast<int>(kMonthGap.size());
}

std::string BlankLine(int width) {
  return std::string(static_cast<std::size_t>(width), ' ') + '\n';
}

// The months' lines in rows of `across`, a blank line between two rows.
std::string SideBySide(const std::vector<std::vector<std::string>>& months, int across) {
  const auto step = static_cast<std::size_t>(across);
  std::string text;
  for (std::size_t first = 0; first < months.size(); first += step) {
    // No line feed of its own is needed here, as BlankLine ends in one.
    if (first > 0) text += BlankLine(RowWidth(across));
    const std::size_t last = std::min(first + step, months.size());
    std::size_t height = 0;
    for (std::size_t m = first; m < last; ++m) height = std::max(height, months[m].size());
    for (std::size_t line = 0; line < height; ++line) {
      for (std::size_t m = first; m < last; ++m) {
        if (m > first) text += kMonthGap;
        // A month that has run out of lines still takes its width, or the month to its right would
        // slide left.
        text += line < months[m].size() ? months[m][line] : std::string(kMonthWidth, ' ');
      }
      text += '\n';
    }
  }
  return text;
}

}  // namespace

int MonthsAcrossIn(int columns) {
  if (columns <= 0) return 3;
  const int gap = static_cast<int>(kMonthGap.size());
  // n months need n widths and n - 1 gaps; adding one gap to the columns makes that a plain
  // division. With months 29 wide, 80 columns give 82 / 31 = 2. The clamp keeps one month even
  // where the columns are too few for it.
  return std::clamp((columns + gap) / (kMonthWidth + gap), 1, 12);
}

std::vector<std::string> MonthLines(const MonthGrid& grid, std::string_view title,
                                    const ViewStyle& style) {
  // Stays empty when no day is to be marked; an empty optional equals no index, so the comparison
  // below then marks no cell.
  const std::optional<std::size_t> today =
      style.Today ? CellIndexOf(grid, *style.Today) : std::nullopt;
  std::vector<std::string> lines{Centre(title, kMonthWidth)};
  std::vector<std::string> headings(DayLabelNames.begin(), DayLabelNames.end());
  lines.push_back(JoinCells(headings));
  for (int row = 0; row < RowsUsed(grid); ++row) {
    std::vector<std::string> numbers;
    std::vector<std::string> names;
    for (int column = 0; column < 6; ++column) {
      const auto index = static_cast<std::size_t>(row * 6 + column);
      const GridCell& cell = grid.Cells[index];
      numbers.push_back(NumberCell(cell, today == index, style));
      names.push_back(WeekdayCell(cell, style));
    }
    lines.push_back(JoinCells(numbers));
    // Without weekday names a week takes one line instead of two, so the mode must be the same for
    // months set side by side if their weeks are to line up.
    if (style.WeekdayMode > 0) lines.push_back(JoinCells(names));
  }
  return lines;
}

std::string MonthView(int16_t year, int16_t month, const ViewStyle& style) {
  const MonthGrid grid = ComputeMonthGrid(year, month, style);
  std::string text;
  for (const std::string& line : MonthLines(grid, MonthTitle(grid), style)) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string YearView(int16_t year, const ViewStyle& style) {
  std::vector<std::vector<std::string>> months;
  for (int month = 1; month <= 12; ++month) {
    months.push_back(
        MonthLines(ComputeMonthGrid(year, month, style), std::to_string(month) + "月", style));
  }
  // MonthsAcross must be at least 1, for SideBySide advances by this number. The upper limit keeps
  // the title centred over no more than the twelve months there are.
  const int across = std::min(style.MonthsAcross, 12);
  const int width = RowWidth(across);
  return Centre(std::to_string(year) + "年", width) + "\n" + BlankLine(width) +
         SideBySide(months, across);
}

std::string ThreeMonthView(int16_t year, int16_t month, const ViewStyle& style) {
  std::vector<std::vector<std::string>> months;
  // One running count lets the neighbours cross a year's end: January 2026 is 24312, and 24311
  // splits back into year 2025 and 11 + 1 = December.
  const int middle = year * 12 + month - 1;  // months since year 0
  for (int shown = middle - 1; shown <= middle + 1; ++shown) {
    const int shownYear = shown / 12;
    // At either end of the supported years the neighbour outside them is left out, so two months
    // are shown and the asked one is no longer in the middle.
    if (shownYear < kFirstYear || shownYear > kLastYear) continue;
    const MonthGrid grid = ComputeMonthGrid(shownYear, shown % 12 + 1, style);
    months.push_back(MonthLines(grid, MonthTitle(grid), style));
  }
  return SideBySide(months, std::min(style.MonthsAcross, 3));
}

}  // namespace sovaki::cli
