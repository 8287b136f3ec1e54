// Everything one layout pass assigns: the least inner height and the width a
// window too narrow is widened to; the derived quantities, a pure function of
// the inner size and the weekday-name mode; and the places, sizes and font
// sizes of the controls built from them. Quantities are 32-bit so that
// windows wider or taller than 32767 twips still lay out; below that they
// equal the 16-bit values exactly. Sizes no window reports (NaN, negative,
// beyond 2^30 twips) are taken as the nearest size that is 0..2^30.
#pragma once

#include <cstdint>

namespace sovaki {

// The pass keeps the inner height at this or more.
constexpr float kMinimumInnerHeight = 1500;

// The inner width a window too narrow for its height, with a negative
// ButtonWidth, is widened to: one fifth of its inner height, at which the
// buttons have a width again.
inline float WidenedInnerWidth(float innerHeight) { return innerHeight / 5.0f; }

struct LayoutMetrics {
  int32_t InnerHeight;
  int32_t InnerWidth;
  int32_t GridTop;
  int32_t RowHeight;
  int32_t CellHeight;
  int32_t ColumnWidth;
  int32_t NumberBasis;
  int32_t NumberFontSize;
  int32_t HeadingBasis;
  int32_t HeadingFontSize;
  int32_t ButtonWidth;
  int32_t ButtonFontSize;
  int32_t TitleFontSize;

  // Built from the quantities above: whole twips and points, except the
  // doubles, which the controls take with their fraction.
  //
  // The band at the top. The this-month and weekday-name buttons span both
  // rows of the stacked ones; the next-year and next-month buttons stand
  // left of the weekday-name button, which ends at the right edge.
  int32_t TallButtonHeight;
  int32_t ForwardButtonsLeft;
  int32_t WeekdayButtonLeft;
  // The band reaches 15 twips below the buttons.
  int32_t BandHeight;
  // The month label overlaps the year label above it by a tenth of a row.
  double MonthLabelTop;
  // The six headings, below the band.
  double HeadingTop;
  // The weekday name in each day cell: this far below the top of the number
  // label, in a smaller size than the number's.
  double WeekdayNameOffset;
  double WeekdayNameFontSize;

  // The day cells, row 0..6 and column 0..5.
  int32_t ColumnLeft(int column) const { return ColumnWidth * column; }
  int32_t CellTop(int row) const { return GridTop + CellHeight * row; }
  // From the number label's top as the label holds it, in single precision.
  double WeekdayNameTop(int row) const {
    return static_cast<float>(CellTop(row)) + WeekdayNameOffset;
  }
};

LayoutMetrics ComputeLayoutMetrics(float innerWidth, float innerHeight, int16_t weekdayMode);

}  // namespace sovaki
