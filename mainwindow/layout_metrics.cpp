#include "mainwindow/layout_metrics.h"

#include <algorithm>

#include "ports/round_half_even.h"

namespace sovaki {

using ports::RoundHalfEven;

namespace {

// Four times the largest window Qt makes (16777215 pixels of 15 twips), and
// small enough that every position the layout pass derives from it stays
// within 32 bits.
constexpr float kLargestInnerTwips = 1 << 30;

// A window's inner size is 0 or more and finite. Other values, which no
// window reports, are taken as 0 (NaN and negatives) or the largest size,
// rather than overflowing the conversions to integers.
float ToInnerSize(float twips) {
  if (!(twips > 0)) return 0;  // NaN too
  return std::min(twips, kLargestInnerTwips);
}

}  // namespace

LayoutMetrics ComputeLayoutMetrics(float innerWidth, float innerHeight, int16_t weekdayMode) {
  LayoutMetrics m{};
  m.InnerHeight = RoundHalfEven(ToInnerSize(innerHeight));
  m.InnerWidth = RoundHalfEven(ToInnerSize(innerWidth));
  m.GridTop = RoundHalfEven(m.InnerHeight / 14.0 * 3.2);
  m.RowHeight = RoundHalfEven(m.InnerHeight / 14.0);
  m.CellHeight = RoundHalfEven(m.InnerHeight / 14.0 * 1.5);
  m.ColumnWidth = RoundHalfEven(m.InnerWidth / 6.0);

  // Without weekday names the numbers may use most of the cell; with them
  // they share it with the name below.
  m.NumberBasis = weekdayMode <= 0 ? RoundHalfEven(m.CellHeight * 0.8) : m.RowHeight;
  if (m.ColumnWidth / 1.4 < m.NumberBasis) m.NumberBasis = RoundHalfEven(m.ColumnWidth / 1.4);
  m.NumberFontSize = m.NumberBasis / 20;

  m.HeadingBasis = m.RowHeight;
  if (m.ColumnWidth / 2.1 < m.RowHeight) m.HeadingBasis = RoundHalfEven(m.ColumnWidth / 2.1);
  m.HeadingFontSize = m.HeadingBasis / 22;

  if (m.InnerWidth > m.RowHeight * 10.5) {
    m.ButtonWidth = 2 * m.RowHeight;
    m.ButtonFontSize = RoundHalfEven(m.HeadingFontSize * 0.8);
  } else {
    // Negative when the window is far too narrow for its height.
    m.ButtonWidth = RoundHalfEven(m.InnerWidth - m.RowHeight * 2.4) / 4;
    m.ButtonFontSize = m.ButtonWidth / 70;
  }
  m.TitleFontSize = m.RowHeight / 20;

  m.TallButtonHeight = 2 * m.RowHeight;
  m.ForwardButtonsLeft = m.InnerWidth - 2 * m.ButtonWidth;
  m.WeekdayButtonLeft = m.InnerWidth - m.ButtonWidth;
  m.BandHeight = 2 * m.RowHeight + 15;
  m.MonthLabelTop = m.RowHeight * 0.9;
  m.HeadingTop = m.RowHeight * 2.3;
  m.WeekdayNameOffset = m.RowHeight * 0.98;
  m.WeekdayNameFontSize = m.NumberFontSize * 0.6;
  return m;
}

}  // namespace sovaki
