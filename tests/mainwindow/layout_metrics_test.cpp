// The layout's derived quantities for the sizes where its rules meet:
// rounding ties, the wide and narrow button rules, the caps on the number
// and heading sizes, negative button widths, sizes beyond 16 bits, and
// values no window reports.
#include "mainwindow/layout_metrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace sovaki {
namespace {

void ExpectMetrics(const LayoutMetrics& m, const LayoutMetrics& e) {
  EXPECT_EQ(m.InnerHeight, e.InnerHeight);
  EXPECT_EQ(m.InnerWidth, e.InnerWidth);
  EXPECT_EQ(m.GridTop, e.GridTop);
  EXPECT_EQ(m.RowHeight, e.RowHeight);
  EXPECT_EQ(m.CellHeight, e.CellHeight);
  EXPECT_EQ(m.ColumnWidth, e.ColumnWidth);
  EXPECT_EQ(m.NumberBasis, e.NumberBasis);
  EXPECT_EQ(m.NumberFontSize, e.NumberFontSize);
  EXPECT_EQ(m.HeadingBasis, e.HeadingBasis);
  EXPECT_EQ(m.HeadingFontSize, e.HeadingFontSize);
  EXPECT_EQ(m.ButtonWidth, e.ButtonWidth);
  EXPECT_EQ(m.ButtonFontSize, e.ButtonFontSize);
  EXPECT_EQ(m.TitleFontSize, e.TitleFontSize);
}

// Each expected row is the layout's rules worked through for its size in
// exact fractions, not in floating point: every quotient rounded half to
// even where the layout rounds, and truncated toward zero where it divides
// whole numbers (the font sizes, the narrow button width).
TEST(LayoutMetricsTest, DerivedQuantities) {
  const struct {
    float width, height;
    int16_t mode;
    LayoutMetrics expected;
  } kCases[] = {
      // One size and its figures per block.
      // clang-format off
      {3780, 4170, 0, {.InnerHeight = 4170, .InnerWidth = 3780,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 630,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14}},
      {3780, 4170, 1, {.InnerHeight = 4170, .InnerWidth = 3780,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 630,
        .NumberBasis = 298, .NumberFontSize = 14, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14}},
      {3780, 4170, 2, {.InnerHeight = 4170, .InnerWidth = 3780,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 630,
        .NumberBasis = 298, .NumberFontSize = 14, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14}},
      {9000, 1500, 0, {.InnerHeight = 1500, .InnerWidth = 9000,
        .GridTop = 343, .RowHeight = 107, .CellHeight = 161, .ColumnWidth = 1500,
        .NumberBasis = 129, .NumberFontSize = 6, .HeadingBasis = 107, .HeadingFontSize = 4,
        .ButtonWidth = 214, .ButtonFontSize = 3, .TitleFontSize = 5}},
      {6000, 1500, 0, {.InnerHeight = 1500, .InnerWidth = 6000,
        .GridTop = 343, .RowHeight = 107, .CellHeight = 161, .ColumnWidth = 1000,
        .NumberBasis = 129, .NumberFontSize = 6, .HeadingBasis = 107, .HeadingFontSize = 4,
        .ButtonWidth = 214, .ButtonFontSize = 3, .TitleFontSize = 5}},
      // Too narrow: a negative button width, which the window widens away.
      {2000, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2000,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 333,
        .NumberBasis = 238, .NumberFontSize = 11, .HeadingBasis = 159, .HeadingFontSize = 7,
        .ButtonWidth = -14, .ButtonFontSize = 0, .TitleFontSize = 42}},
      {2400, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2400,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 400,
        .NumberBasis = 286, .NumberFontSize = 14, .HeadingBasis = 190, .HeadingFontSize = 8,
        .ButtonWidth = 85, .ButtonFontSize = 1, .TitleFontSize = 42}},
      {2053, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2053,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 342,
        .NumberBasis = 244, .NumberFontSize = 12, .HeadingBasis = 163, .HeadingFontSize = 7,
        .ButtonWidth = -1, .ButtonFontSize = 0, .TitleFontSize = 42}},
      {2057, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2057,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 343,
        .NumberBasis = 245, .NumberFontSize = 12, .HeadingBasis = 163, .HeadingFontSize = 7,
        .ButtonWidth = 0, .ButtonFontSize = 0, .TitleFontSize = 42}},
      // The boundary of the two button rules at a row height of 298.
      {3129, 4170, 0, {.InnerHeight = 4170, .InnerWidth = 3129,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 522,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 249, .HeadingFontSize = 11,
        .ButtonWidth = 603, .ButtonFontSize = 8, .TitleFontSize = 14}},
      {3130, 4170, 0, {.InnerHeight = 4170, .InnerWidth = 3130,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 522,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 249, .HeadingFontSize = 11,
        .ButtonWidth = 596, .ButtonFontSize = 9, .TitleFontSize = 14}},
      // Ties of the row height.
      {3780, 4179, 0, {.InnerHeight = 4179, .InnerWidth = 3780,
        .GridTop = 955, .RowHeight = 298, .CellHeight = 448, .ColumnWidth = 630,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14}},
      {3780, 4207, 0, {.InnerHeight = 4207, .InnerWidth = 3780,
        .GridTop = 962, .RowHeight = 300, .CellHeight = 451, .ColumnWidth = 630,
        .NumberBasis = 361, .NumberFontSize = 18, .HeadingBasis = 300, .HeadingFontSize = 13,
        .ButtonWidth = 600, .ButtonFontSize = 10, .TitleFontSize = 15}},
      // Wider than 16 bits.
      {40005, 19995, 0, {.InnerHeight = 19995, .InnerWidth = 40005,
        .GridTop = 4570, .RowHeight = 1428, .CellHeight = 2142, .ColumnWidth = 6668,
        .NumberBasis = 1714, .NumberFontSize = 85, .HeadingBasis = 1428, .HeadingFontSize = 64,
        .ButtonWidth = 2856, .ButtonFontSize = 51, .TitleFontSize = 71}},
      // The largest size taken as it is.
      {1 << 30, 1 << 30, 0, {.InnerHeight = 1 << 30, .InnerWidth = 1 << 30,
        .GridTop = 245426703, .RowHeight = 76695845, .CellHeight = 115043767,
        .ColumnWidth = 178956971, .NumberBasis = 92035014, .NumberFontSize = 4601750,
        .HeadingBasis = 76695845, .HeadingFontSize = 3486174, .ButtonWidth = 153391690,
        .ButtonFontSize = 2788939, .TitleFontSize = 3834792}},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mode " << c.mode);
    ExpectMetrics(ComputeLayoutMetrics(c.width, c.height, c.mode), c.expected);
  }
}

// A window reports inner sizes from 0 to far below 2^30 twips. Other values
// are taken as 0 (NaN and negatives) or 2^30 (larger ones) rather than
// overflowing the conversions to integers.
TEST(LayoutMetricsTest, SizesNoWindowReportsAreClamped) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kLargest = 1 << 30;
  const struct {
    float width, height;
    float clampedWidth, clampedHeight;
  } kCases[] = {
      {kNaN, 4170, 0, 4170},
      {3780, kNaN, 3780, 0},
      {-1, -4170, 0, 0},
      {-kInfinity, 4170, 0, 4170},
      {kInfinity, kInfinity, kLargest, kLargest},
      {3780, 3e9f, 3780, kLargest},
      {std::numeric_limits<float>::max(), 4170, kLargest, 4170},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    for (int16_t mode = 0; mode < 3; ++mode) {
      ExpectMetrics(ComputeLayoutMetrics(c.width, c.height, mode),
                    ComputeLayoutMetrics(c.clampedWidth, c.clampedHeight, mode));
    }
  }
}

}  // namespace
}  // namespace sovaki
