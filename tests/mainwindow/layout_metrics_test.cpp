// The layout's derived quantities, and the places, sizes and font sizes built
// from them, for the sizes where its rules meet: rounding ties, the wide and
// narrow button rules, the caps on the number and heading sizes, negative
// button widths, sizes beyond 16 bits, and values no window reports.
#include "mainwindow/layout_metrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace sovaki {
namespace {

// Checks the layout arithmetic on its own, with no window open: a width, a height and a mode go
// into ComputeLayoutMetrics, and the result is compared field by field here. DerivedQuantities
// sets it against figures worked out by hand, CellPlaces checks the places that the result's
// methods build from those fields, and the clamping test compares an out-of-range size with the
// in-range size it stands for. The tests share no state, so they can run in any order. The
// clamping test leans on the first one for absolute values, since it computes both of its sides.
void ExpectMetrics(const LayoutMetrics& m, const LayoutMetrics& e) {
  EXPECT_EQ(m.InnerHeight, e.InnerHeight);
  EXPECT_EQ(m.InnerWidth, e.InnerWidth);
  // The expected figures put the grid's top at 8/35 of the inner height, rounded: 4170 * 8 / 35 =
  // 953.14 gives 953.
  EXPECT_EQ(m.GridTop, e.GridTop);
  // The expected row height is a fourteenth of the inner height, and several other fields follow
  // from the rounded value. With 298, a tall button is 2 * 298 = 596, the band 2 * 298 + 15 = 611
  // and the title's font size 298 / 20, cut to 14.
  EXPECT_EQ(m.RowHeight, e.RowHeight);
  // Three twenty-eighths of the inner height, taken from the height itself and not from the
  // rounded row height. At 4179 that is 447.75 and so 448, while one and a half rows of 298 would
  // give 447.
  EXPECT_EQ(m.CellHeight, e.CellHeight);
  EXPECT_EQ(m.ColumnWidth, e.ColumnWidth);
  // Depends on the mode as well as the size. Mode 0 fits 0.8 of the cell height (447 * 0.8 =
  // 357.6, so 358), modes 1 and 2 two thirds of it (298). In a narrow window the width caps it
  // instead: at 2000 x 12000, 0.8 * 1286 would be about 1029, but the expected value is 238.
  EXPECT_EQ(m.NumberBasis, e.NumberBasis);
  // A twentieth of the basis, cut and not rounded: 358 / 20 = 17.9 gives 17.
  EXPECT_EQ(m.NumberFontSize, e.NumberFontSize);
  // The row height, unless the window is too narrow for it: 298 at a width of 3780, but 249 at
  // 3129 with the same row height.
  EXPECT_EQ(m.HeadingBasis, e.HeadingBasis);
  EXPECT_EQ(m.HeadingFontSize, e.HeadingFontSize);
  // Two rules meet here. A wide window gets twice the row height; a narrow one gets a quarter of
  // what is left after 2.4 row heights. At a row height of 298 the narrow rule still holds at
  // 3129, which is 10.5 rows: (3129 - 715) / 4 = 603.5, cut to 603. One twip more gives 2 * 298 =
  // 596.
  EXPECT_EQ(m.ButtonWidth, e.ButtonWidth);
  EXPECT_EQ(m.ButtonFontSize, e.ButtonFontSize);
  EXPECT_EQ(m.TitleFontSize, e.TitleFontSize);
  EXPECT_EQ(m.TallButtonHeight, e.TallButtonHeight);
  // Counted back from the right edge by two button widths: 3780 - 2 * 596 = 2588. A negative
  // button width therefore puts it past the edge, as at 2000 wide, where 2000 + 2 * 14 = 2028.
  EXPECT_EQ(m.ForwardButtonsLeft, e.ForwardButtonsLeft);
  EXPECT_EQ(m.WeekdayButtonLeft, e.WeekdayButtonLeft);
  EXPECT_EQ(m.BandHeight, e.BandHeight);
  // From here on the fields are unrounded fractions of the row height or of a font size, such as
  // 0.9 * 298 = 268.2, so they are compared within a few units in the last place instead of
  // exactly.
  EXPECT_DOUBLE_EQ(m.MonthLabelTop, e.MonthLabelTop);
  EXPECT_DOUBLE_EQ(m.HeadingTop, e.HeadingTop);
  EXPECT_DOUBLE_EQ(m.WeekdayNameOffset, e.WeekdayNameOffset);
  // Six tenths of the number font size after that has been cut to a whole number: 17 * 0.6 = 10.2,
  // not 17.9 * 0.6.
  EXPECT_DOUBLE_EQ(m.WeekdayNameFontSize, e.WeekdayNameFontSize);
}

// Each expected row is the layout's rules worked through for its size in
// exact fractions, not in floating point: every quotient rounded half to
// even where the layout rounds, and truncated toward zero where it divides
// whole numbers (the font sizes, the narrow button width).
TEST(LayoutMetricsTest, DerivedQuantities) {
  const struct {
    // The sizes in the table are whole numbers that a float holds exactly, 1 << 30 included, so
    // the expected figures belong to precisely the size that is passed in.
    float width, height;
    // Between the rows for 3780 x 4170, the mode changes just the number basis and the two font
    // sizes that follow from it: 358, 17 and 10.2 in mode 0 become 298, 14 and 8.4 in modes 1 and
    // 2.
    int16_t mode;
    // Designated initialisers must follow the order in which the struct declares its fields. A
    // field left out takes its default value and is still compared, so a new row has to spell out
    // each one.
    LayoutMetrics expected;
  } kCases[] = {
      // One size and its figures per block.
      // clang-format off
      {3780, 4170, 0, {.InnerHeight = 4170, .InnerWidth = 3780,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 630,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14,
        .TallButtonHeight = 596, .ForwardButtonsLeft = 2588, .WeekdayButtonLeft = 3184,
        .BandHeight = 611, .MonthLabelTop = 268.2, .HeadingTop = 685.4,
        .WeekdayNameOffset = 292.04, .WeekdayNameFontSize = 10.2}},
      {3780, 4170, 1, {.InnerHeight = 4170, .InnerWidth = 3780,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 630,
        .NumberBasis = 298, .NumberFontSize = 14, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14,
        .TallButtonHeight = 596, .ForwardButtonsLeft = 2588, .WeekdayButtonLeft = 3184,
        .BandHeight = 611, .MonthLabelTop = 268.2, .HeadingTop = 685.4,
        .WeekdayNameOffset = 292.04, .WeekdayNameFontSize = 8.4}},
      {3780, 4170, 2, {.InnerHeight = 4170, .InnerWidth = 3780,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 630,
        .NumberBasis = 298, .NumberFontSize = 14, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14,
        .TallButtonHeight = 596, .ForwardButtonsLeft = 2588, .WeekdayButtonLeft = 3184,
        .BandHeight = 611, .MonthLabelTop = 268.2, .HeadingTop = 685.4,
        .WeekdayNameOffset = 292.04, .WeekdayNameFontSize = 8.4}},
      {9000, 1500, 0, {.InnerHeight = 1500, .InnerWidth = 9000,
        .GridTop = 343, .RowHeight = 107, .CellHeight = 161, .ColumnWidth = 1500,
        .NumberBasis = 129, .NumberFontSize = 6, .HeadingBasis = 107, .HeadingFontSize = 4,
        .ButtonWidth = 214, .ButtonFontSize = 3, .TitleFontSize = 5,
        .TallButtonHeight = 214, .ForwardButtonsLeft = 8572, .WeekdayButtonLeft = 8786,
        .BandHeight = 229, .MonthLabelTop = 96.3, .HeadingTop = 246.1,
        .WeekdayNameOffset = 104.86, .WeekdayNameFontSize = 3.6}},
      {6000, 1500, 0, {.InnerHeight = 1500, .InnerWidth = 6000,
        .GridTop = 343, .RowHeight = 107, .CellHeight = 161, .ColumnWidth = 1000,
        .NumberBasis = 129, .NumberFontSize = 6, .HeadingBasis = 107, .HeadingFontSize = 4,
        .ButtonWidth = 214, .ButtonFontSize = 3, .TitleFontSize = 5,
        .TallButtonHeight = 214, .ForwardButtonsLeft = 5572, .WeekdayButtonLeft = 5786,
        .BandHeight = 229, .MonthLabelTop = 96.3, .HeadingTop = 246.1,
        .WeekdayNameOffset = 104.86, .WeekdayNameFontSize = 3.6}},
      // Too narrow: a negative button width, which the window widens away.
      {2000, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2000,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 333,
        .NumberBasis = 238, .NumberFontSize = 11, .HeadingBasis = 159, .HeadingFontSize = 7,
        .ButtonWidth = -14, .ButtonFontSize = 0, .TitleFontSize = 42,
        .TallButtonHeight = 1714, .ForwardButtonsLeft = 2028, .WeekdayButtonLeft = 2014,
        .BandHeight = 1729, .MonthLabelTop = 771.3, .HeadingTop = 1971.1,
        .WeekdayNameOffset = 839.86, .WeekdayNameFontSize = 6.6}},
      {2400, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2400,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 400,
        .NumberBasis = 286, .NumberFontSize = 14, .HeadingBasis = 190, .HeadingFontSize = 8,
        .ButtonWidth = 85, .ButtonFontSize = 1, .TitleFontSize = 42,
        .TallButtonHeight = 1714, .ForwardButtonsLeft = 2230, .WeekdayButtonLeft = 2315,
        .BandHeight = 1729, .MonthLabelTop = 771.3, .HeadingTop = 1971.1,
        .WeekdayNameOffset = 839.86, .WeekdayNameFontSize = 8.4}},
      {2053, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2053,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 342,
        .NumberBasis = 244, .NumberFontSize = 12, .HeadingBasis = 163, .HeadingFontSize = 7,
        .ButtonWidth = -1, .ButtonFontSize = 0, .TitleFontSize = 42,
        .TallButtonHeight = 1714, .ForwardButtonsLeft = 2055, .WeekdayButtonLeft = 2054,
        .BandHeight = 1729, .MonthLabelTop = 771.3, .HeadingTop = 1971.1,
        .WeekdayNameOffset = 839.86, .WeekdayNameFontSize = 7.2}},
      {2057, 12000, 0, {.InnerHeight = 12000, .InnerWidth = 2057,
        .GridTop = 2743, .RowHeight = 857, .CellHeight = 1286, .ColumnWidth = 343,
        .NumberBasis = 245, .NumberFontSize = 12, .HeadingBasis = 163, .HeadingFontSize = 7,
        .ButtonWidth = 0, .ButtonFontSize = 0, .TitleFontSize = 42,
        .TallButtonHeight = 1714, .ForwardButtonsLeft = 2057, .WeekdayButtonLeft = 2057,
        .BandHeight = 1729, .MonthLabelTop = 771.3, .HeadingTop = 1971.1,
        .WeekdayNameOffset = 839.86, .WeekdayNameFontSize = 7.2}},
      // The boundary of the two button rules at a row height of 298.
      {3129, 4170, 0, {.InnerHeight = 4170, .InnerWidth = 3129,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 522,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 249, .HeadingFontSize = 11,
        .ButtonWidth = 603, .ButtonFontSize = 8, .TitleFontSize = 14,
        .TallButtonHeight = 596, .ForwardButtonsLeft = 1923, .WeekdayButtonLeft = 2526,
        .BandHeight = 611, .MonthLabelTop = 268.2, .HeadingTop = 685.4,
        .WeekdayNameOffset = 292.04, .WeekdayNameFontSize = 10.2}},
      {3130, 4170, 0, {.InnerHeight = 4170, .InnerWidth = 3130,
        .GridTop = 953, .RowHeight = 298, .CellHeight = 447, .ColumnWidth = 522,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 249, .HeadingFontSize = 11,
        .ButtonWidth = 596, .ButtonFontSize = 9, .TitleFontSize = 14,
        .TallButtonHeight = 596, .ForwardButtonsLeft = 1938, .WeekdayButtonLeft = 2534,
        .BandHeight = 611, .MonthLabelTop = 268.2, .HeadingTop = 685.4,
        .WeekdayNameOffset = 292.04, .WeekdayNameFontSize = 10.2}},
      // Ties of the row height.
      {3780, 4179, 0, {.InnerHeight = 4179, .InnerWidth = 3780,
        .GridTop = 955, .RowHeight = 298, .CellHeight = 448, .ColumnWidth = 630,
        .NumberBasis = 358, .NumberFontSize = 17, .HeadingBasis = 298, .HeadingFontSize = 13,
        .ButtonWidth = 596, .ButtonFontSize = 10, .TitleFontSize = 14,
        .TallButtonHeight = 596, .ForwardButtonsLeft = 2588, .WeekdayButtonLeft = 3184,
        .BandHeight = 611, .MonthLabelTop = 268.2, .HeadingTop = 685.4,
        .WeekdayNameOffset = 292.04, .WeekdayNameFontSize = 10.2}},
      {3780, 4207, 0, {.InnerHeight = 4207, .InnerWidth = 3780,
        .GridTop = 962, .RowHeight = 300, .CellHeight = 451, .ColumnWidth = 630,
        .NumberBasis = 361, .NumberFontSize = 18, .HeadingBasis = 300, .HeadingFontSize = 13,
        .ButtonWidth = 600, .ButtonFontSize = 10, .TitleFontSize = 15,
        .TallButtonHeight = 600, .ForwardButtonsLeft = 2580, .WeekdayButtonLeft = 3180,
        .BandHeight = 615, .MonthLabelTop = 270, .HeadingTop = 690,
        .WeekdayNameOffset = 294, .WeekdayNameFontSize = 10.8}},
      // Wider than 16 bits.
      {40005, 19995, 0, {.InnerHeight = 19995, .InnerWidth = 40005,
        .GridTop = 4570, .RowHeight = 1428, .CellHeight = 2142, .ColumnWidth = 6668,
        .NumberBasis = 1714, .NumberFontSize = 85, .HeadingBasis = 1428, .HeadingFontSize = 64,
        .ButtonWidth = 2856, .ButtonFontSize = 51, .TitleFontSize = 71,
        .TallButtonHeight = 2856, .ForwardButtonsLeft = 34293, .WeekdayButtonLeft = 37149,
        .BandHeight = 2871, .MonthLabelTop = 1285.2, .HeadingTop = 3284.4,
        .WeekdayNameOffset = 1399.44, .WeekdayNameFontSize = 51}},
      // The largest size taken as it is.
      {1 << 30, 1 << 30, 0, {.InnerHeight = 1 << 30, .InnerWidth = 1 << 30,
        .GridTop = 245426703, .RowHeight = 76695845, .CellHeight = 115043767,
        .ColumnWidth = 178956971, .NumberBasis = 92035014, .NumberFontSize = 4601750,
        .HeadingBasis = 76695845, .HeadingFontSize = 3486174, .ButtonWidth = 153391690,
        .ButtonFontSize = 2788939, .TitleFontSize = 3834792,
        .TallButtonHeight = 153391690, .ForwardButtonsLeft = 766958444,
        .WeekdayButtonLeft = 920350134, .BandHeight = 153391705,
        .MonthLabelTop = 69026260.5, .HeadingTop = 176400443.5,
        .WeekdayNameOffset = 75161928.1, .WeekdayNameFontSize = 2761050}},
      // clang-format on
  };
  for (const auto& c : kCases) {
    // A failure is reported at a line inside ExpectMetrics, so without this trace it would not
    // tell which row of the table it came from.
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mode " << c.mode);
    ExpectMetrics(ComputeLayoutMetrics(c.width, c.height, c.mode), c.expected);
  }
}

// The columns start at multiples of the column width, the rows of cells at
// the grid's top and then a cell height apart; each weekday name lies below
// its number label's top as that label holds it, in single precision, which
// at 2^30 twips is a few dozen twips off the whole-twip top.
TEST(LayoutMetricsTest, CellPlaces) {
  const struct {
    float width, height;
    // Multiples of the rounded column width, not rounded sixths of the window. At 40005 the column
    // is 6667.5, a tie that goes to 6668, and the last one starts at 5 * 6668 = 33340, where five
    // sixths of the width would be 33337.5. Neighbouring columns thus meet without a gap.
    int32_t columnLefts[6];
    // The rounding of the cell height adds up from row to row, as whole cell heights are added to
    // the grid's top: 953 + 6 * 447 = 3635 for the last row.
    int32_t cellTops[7];
    // The single-precision step matters at 2^30: near 245 million a float moves in steps of 16, so
    // 245426703 is held as 245426704, and adding the offset 75161928.1 gives 320588632.1. At the
    // two smaller sizes the float holds the top exactly and this is a plain sum, 953 + 292.04 =
    // 1245.04.
    double weekdayNameTops[7];
  } kCases[] = {
      {3780,
       4170,
       {0, 630, 1260, 1890, 2520, 3150},
       {953, 1400, 1847, 2294, 2741, 3188, 3635},
       {1245.04, 1692.04, 2139.04, 2586.04, 3033.04, 3480.04, 3927.04}},
      {40005,
       19995,
       {0, 6668, 13336, 20004, 26672, 33340},
       {4570, 6712, 8854, 10996, 13138, 15280, 17422},
       {5969.44, 8111.44, 10253.44, 12395.44, 14537.44, 16679.44, 18821.44}},
      // The number labels hold these tops as 245426704, 360470464, ..., 935689280.
      {1 << 30,
       1 << 30,
       {0, 178956971, 357913942, 536870913, 715827884, 894784855},
       {245426703, 360470470, 475514237, 590558004, 705601771, 820645538, 935689305},
       {320588632.1, 435632392.1, 550676168.1, 665719944.1, 780763720.1, 895807496.1,
        1010851208.1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // Mode 0 will do, since the rows for 3780 x 4170 in DerivedQuantities expect the same grid
    // top, cell height and column width in each mode.
    const LayoutMetrics m = ComputeLayoutMetrics(c.width, c.height, 0);
    for (int column = 0; column < 6; ++column) {
      EXPECT_EQ(m.ColumnLeft(column), c.columnLefts[column]) << "column " << column;
    }
    for (int row = 0; row < 7; ++row) {
      EXPECT_EQ(m.CellTop(row), c.cellTops[row]) << "row " << row;
      // The tolerance is four units in the last place of a double, far below one twip even at
      // 2^30, so leaving out the float step would show as a failure.
      EXPECT_DOUBLE_EQ(m.WeekdayNameTop(row), c.weekdayNameTops[row]) << "row " << row;
    }
  }
}

// A window reports inner sizes from 0 to far below 2^30 twips. Other values
// are taken as 0 (NaN and negatives) or 2^30 (larger ones) rather than
// overflowing the conversions to integers.
TEST(LayoutMetricsTest, SizesNoWindowReportsAreClamped) {
  // NaN compares false with every number, so a limit written as plain less-than and greater-than
  // tests would let it through.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // A power of two, so the float is exact, and it still fits a 32-bit integer. In C++, converting
  // a float that is out of the integer's range is undefined behaviour.
  constexpr float kLargest = 1 << 30;
  const struct {
    float width, height;
    // Each dimension is limited by itself: 3780 x 3e9 becomes 3780 x 2^30, so a bad height leaves
    // a good width as it is.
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
    // The mode picks how the number basis is built from the limited size, so each of the three is
    // tried.
    for (int16_t mode = 0; mode < 3; ++mode) {
      // Both sides come from the same function, so this shows that the two sizes are treated
      // alike. The figures for 2^30 x 2^30 themselves are pinned in DerivedQuantities.
      ExpectMetrics(ComputeLayoutMetrics(c.width, c.height, mode),
                    ComputeLayoutMetrics(c.clampedWidth, c.clampedHeight, mode));
    }
  }
}

}  // namespace
}  // namespace sovaki
