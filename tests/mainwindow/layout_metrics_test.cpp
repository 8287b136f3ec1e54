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

TEST(RoundHalfEvenTest, TiesGoToTheEvenNeighbour) {
  const struct {
    double value;
    int32_t rounded;
  } kCases[] = {{298.5, 298}, {300.5, 300},   {299.5, 300}, {-3.8, -4}, {0.2, 0},
                {-56.8, -57}, {2413.8, 2414}, {357.6, 358}, {-0.5, 0},  {-1.5, -2}};
  for (const auto& c : kCases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(LayoutMetricsTest, DerivedQuantities) {
  const struct {
    float width, height;
    int16_t mode;
    LayoutMetrics expected;
  } kCases[] = {
      // IH, IW, GridTop, Row, Cell, Column, NumberBasis, NumberFont, HeadingBasis,
      // HeadingFont, ButtonWidth, ButtonFont, TitleFont
      {3780, 4170, 0, {4170, 3780, 953, 298, 447, 630, 358, 17, 298, 13, 596, 10, 14}},
      {3780, 4170, 1, {4170, 3780, 953, 298, 447, 630, 298, 14, 298, 13, 596, 10, 14}},
      {3780, 4170, 2, {4170, 3780, 953, 298, 447, 630, 298, 14, 298, 13, 596, 10, 14}},
      {9000, 1500, 0, {1500, 9000, 343, 107, 161, 1500, 129, 6, 107, 4, 214, 3, 5}},
      {6000, 1500, 0, {1500, 6000, 343, 107, 161, 1000, 129, 6, 107, 4, 214, 3, 5}},
      // Too narrow: a negative button width, which the window widens away.
      {2000, 12000, 0, {12000, 2000, 2743, 857, 1286, 333, 238, 11, 159, 7, -14, 0, 42}},
      {2400, 12000, 0, {12000, 2400, 2743, 857, 1286, 400, 286, 14, 190, 8, 85, 1, 42}},
      {2053, 12000, 0, {12000, 2053, 2743, 857, 1286, 342, 244, 12, 163, 7, -1, 0, 42}},
      {2057, 12000, 0, {12000, 2057, 2743, 857, 1286, 343, 245, 12, 163, 7, 0, 0, 42}},
      // The boundary of the two button rules at a row height of 298.
      {3129, 4170, 0, {4170, 3129, 953, 298, 447, 522, 358, 17, 249, 11, 603, 8, 14}},
      {3130, 4170, 0, {4170, 3130, 953, 298, 447, 522, 358, 17, 249, 11, 596, 9, 14}},
      // Ties of the row height.
      {3780, 4179, 0, {4179, 3780, 955, 298, 448, 630, 358, 17, 298, 13, 596, 10, 14}},
      {3780, 4207, 0, {4207, 3780, 962, 300, 451, 630, 361, 18, 300, 13, 600, 10, 15}},
      // Wider than 16 bits.
      {40005, 19995, 0, {19995, 40005, 4570, 1428, 2142, 6668, 1714, 85, 1428, 64, 2856, 51, 71}},
      // The largest size taken as it is.
      {1 << 30,
       1 << 30,
       0,
       {1 << 30, 1 << 30, 245426703, 76695845, 115043767, 178956971, 92035014, 4601750, 76695845,
        3486174, 153391690, 2788939, 3834792}},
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
