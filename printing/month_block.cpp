#include "printing/month_block.h"

#include <array>
#include <string>

#include "printing/sheet_layout.h"
#include "printing/sheet_text.h"

namespace sovaki::printing {
namespace {

// Where the day pass leaves each day's weekday name for the name pass.
struct WeekdayNameSlot {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Cell = 0;
};
using WeekdayNameSlots = std::array<WeekdayNameSlot, 32>;  // by day, 1..31

void PrintAt(ports::Printer& printer, double x, double y, const std::string& text) {
  printer.SetCurrentX(x);
  printer.SetCurrentY(y);
  printer.Print(text, false);
}

void PrintHeadings(ports::Printer& printer, int month, BlockOrigin block) {
  printer.SetFontName(std::string(kArial));
  printer.SetFontSize(kMonthNumberSize);
  printer.SetForeColor(kMonthNumberColor);
  PrintAt(printer, MonthNumberX(block, month), MonthNumberY(block), MonthNumberText(month));

  printer.SetFontName(std::string(kGothic));
  printer.SetFontSize(kDayLabelHeadingSize);
  printer.SetForeColor(kBlack);
  for (int k = 0; k < 6; ++k) {
    PrintAt(printer, DayLabelHeadingX(block, k), DayLabelHeadingY(block),
            std::string(DayLabelNames[k]));
  }

  printer.SetFontSize(kRuleSize);
  PrintAt(printer, RuleX(block), RuleY(block), std::string(kRule));
}

// The grid's cells hold the days in day order, so walking the cells walks
// days 1..31.
void PrintDayNumbers(ports::Printer& printer, const MonthGrid& grid, BlockOrigin block,
                     int16_t weekdayMode, WeekdayNameSlots& slots) {
  const int16_t size = DayNumberSize(weekdayMode);
  for (int16_t q = 0; q < static_cast<int16_t>(grid.Cells.size()); ++q) {
    const GridCell& cell = grid.Cells[q];
    if (cell.Day == 0) continue;
    const int column = q % 6;  // the day's label
    const int row = q / 6;     // 0..6
    printer.SetForeColor(cell.TextColor);
    printer.SetFontName(std::string(kArial));
    printer.SetCurrentX(DayNumberX(block, column, cell.Day, weekdayMode));
    printer.SetCurrentY(DayNumberY(block, row));
    printer.SetFontSize(size);
    printer.Print(DayNumberText(cell.Day), false);
    if (weekdayMode > 0) {
      slots[cell.Day] = {WeekdayNameX(block, column, weekdayMode), WeekdayNameY(block, row), q};
    }
  }
}

void PrintWeekdayNames(ports::Printer& printer, const MonthGrid& grid,
                       const WeekdayNameSlots& slots) {
  printer.SetFontName(std::string(kGothic));
  printer.SetFontSize(kWeekdayNameSize);
  for (int day = 1; day <= grid.DaysInMonth; ++day) {
    const WeekdayNameSlot& slot = slots[day];
    // The cell's one colour serves its number and its weekday name alike.
    const GridCell& cell = grid.Cells[slot.Cell];
    printer.SetForeColor(cell.TextColor);
    PrintAt(printer, slot.X, slot.Y, std::string(cell.WeekdayText));
  }
}

}  // namespace

void PrintMonthBlock(ports::Printer& printer, const MonthGrid& grid, int16_t weekdayMode) {
  const BlockOrigin block = BlockOriginOf(grid.Month);
  PrintHeadings(printer, grid.Month, block);
  // Every day number goes out before any weekday name.
  WeekdayNameSlots slots{};
  PrintDayNumbers(printer, grid, block, weekdayMode, slots);
  if (weekdayMode > 0) PrintWeekdayNames(printer, grid, slots);
}

}  // namespace sovaki::printing
