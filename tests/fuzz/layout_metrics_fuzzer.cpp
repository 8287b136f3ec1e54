// The layout for any two floats, NaN, infinities, negative and huge values
// included, and any weekday-name mode. The sanitizers catch a conversion or
// an arithmetic that overflows, the places of every row and column included;
// the checks catch a control the pass would give a negative size (other than
// the button width whose negative value starts the widening), parts of the
// picture that leave their place, a widening that leaves the buttons without
// a width, and sizes a window can report that are not taken as they are.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "mainwindow/layout_metrics.h"

namespace {

void Require(bool holds, const char* what, float width, float height) {
  if (holds) return;
  std::fprintf(stderr, "%s for %g x %g\n", what, width, height);
  std::abort();
}

// Sizes up to 2^30 twips are four times the largest window Qt makes.
bool WindowCanReport(float twips) { return twips >= 0 && twips <= 1 << 30; }

void CheckSizes(const sovaki::LayoutMetrics& m, float width, float height) {
  Require(m.InnerWidth >= 0 && m.InnerHeight >= 0, "negative inner size", width, height);
  Require(m.RowHeight >= 0 && m.CellHeight >= 0 && m.ColumnWidth >= 0 && m.GridTop >= 0,
          "negative row, cell or column", width, height);
  Require(m.TallButtonHeight >= 0 && m.BandHeight >= 0, "negative button or band height", width,
          height);
  Require(m.MonthLabelTop >= 0 && m.HeadingTop >= 0, "negative top", width, height);
  Require(m.NumberFontSize >= 0 && m.HeadingFontSize >= 0 && m.TitleFontSize >= 0,
          "negative font size", width, height);
  Require(m.WeekdayNameFontSize >= 0 && m.WeekdayNameFontSize <= m.NumberFontSize,
          "weekday name not smaller than its number", width, height);
}

// Sums in 64 bits, so that the checks themselves cannot overflow.
void CheckBand(const sovaki::LayoutMetrics& m, float width, float height) {
  Require(int64_t{m.WeekdayButtonLeft} + m.ButtonWidth == m.InnerWidth,
          "weekday-name button off the right edge", width, height);
  Require(int64_t{m.ForwardButtonsLeft} + m.ButtonWidth == m.WeekdayButtonLeft,
          "forward buttons apart from the weekday-name button", width, height);
  if (m.ButtonWidth >= 0) {
    Require(2 * int64_t{m.ButtonWidth} <= m.ForwardButtonsLeft, "back and forward buttons overlap",
            width, height);
  }
  Require(m.BandHeight >= m.TallButtonHeight, "band shorter than the buttons", width, height);
  Require(m.MonthLabelTop + m.RowHeight <= m.BandHeight, "month label off the band", width, height);
}

void CheckGrid(const sovaki::LayoutMetrics& m, float width, float height) {
  // The six columns span the inner width to within 3 twips either way.
  Require(std::abs(int64_t{m.ColumnLeft(5)} + m.ColumnWidth - m.InnerWidth) <= 3,
          "columns do not span the width", width, height);
  for (int row = 0; row < 7; ++row) {
    // From the number label's top as the label holds it.
    const double offset = m.WeekdayNameTop(row) - static_cast<float>(m.CellTop(row));
    Require(offset >= 0 && offset <= m.CellHeight, "weekday name outside its cell", width, height);
  }
}

// In a window the pass keeps 1500 twips high or more, the band, the
// headings and the seven rows stand one under the other within the window.
void CheckKeptHeight(const sovaki::LayoutMetrics& m, float width, float height) {
  if (m.InnerHeight < sovaki::kMinimumInnerHeight) return;
  Require(m.HeadingTop >= m.BandHeight, "headings on the band", width, height);
  Require(m.HeadingTop <= m.GridTop, "headings below the grid's top", width, height);
  Require(int64_t{m.CellTop(6)} + m.CellHeight <= m.InnerHeight, "grid beyond the window", width,
          height);
}

// The widening to a fifth of the inner height leaves the buttons with a
// width, so that the nested pass completes.
void CheckWidening(float height, int16_t mode) {
  if (!(height >= sovaki::kMinimumInnerHeight) || !WindowCanReport(height)) return;
  const float widened = sovaki::WidenedInnerWidth(height);
  Require(sovaki::ComputeLayoutMetrics(widened, height, mode).ButtonWidth >= 0,
          "widened window still too narrow", widened, height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // Every bit pattern, so that NaNs and infinities come as often as numbers.
  const auto width = std::bit_cast<float>(input.ConsumeIntegral<uint32_t>());
  const auto height = std::bit_cast<float>(input.ConsumeIntegral<uint32_t>());
  const auto mode = input.ConsumeIntegral<int16_t>();

  const sovaki::LayoutMetrics m = sovaki::ComputeLayoutMetrics(width, height, mode);
  CheckSizes(m, width, height);
  CheckBand(m, width, height);
  CheckGrid(m, width, height);
  CheckKeptHeight(m, width, height);
  CheckWidening(height, mode);

  if (WindowCanReport(width)) {
    Require(m.InnerWidth == static_cast<int64_t>(std::nearbyint(width)), "width not kept", width,
            height);
  }
  if (WindowCanReport(height)) {
    Require(m.InnerHeight == static_cast<int64_t>(std::nearbyint(height)), "height not kept", width,
            height);
  }
  return 0;
}
