// The month and year views for a terminal: the window's grid in text, a
// title, the six day-label headings, then the rows of days, each day in its
// label's column and a new row wherever the grid begins one. Every line of a
// month has the same display width, so that months stand side by side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/view_options.h"

namespace sovaki::cli {

// The view's options, and how a terminal shows them.
struct ViewStyle : ViewOptions {
  bool Color = false;  // Sundays and shown holidays red, today reversed, with ANSI escapes
  std::optional<CivilDate> Today;
  int MonthsAcross = 3;  // in the year and three-month views; see MonthsAcrossIn
};

// Columns of one month's lines: six cells of four columns and a blank
// between each two.
inline constexpr int kMonthWidth = 6 * 4 + 5;

// As many months as `columns` hold side by side, 1..12; three where the
// width is not known (0).
int MonthsAcrossIn(int columns);

// The month's lines under `title`, without line ends. With weekday names
// each row of days has a second line with the names under the numbers, as
// in the window's cells.
std::vector<std::string> MonthLines(const MonthGrid& grid, std::string_view title,
                                    const ViewStyle& style);

// "2026年12月" and the month's lines, each ending in a newline.
std::string MonthView(int16_t year, int16_t month, const ViewStyle& style);
// "2026年", then the twelve months in the year sheet's order, the style's
// number of months across.
std::string YearView(int16_t year, const ViewStyle& style);
// The month before, the month and the month after side by side, each with
// its year in the title; a month outside the table is left out.
std::string ThreeMonthView(int16_t year, int16_t month, const ViewStyle& style);

}  // namespace sovaki::cli
