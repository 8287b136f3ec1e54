// The layout's derived quantities for any two floats, NaN, infinities,
// negative and huge values included, and any weekday-name mode. The
// sanitizers catch a conversion or an arithmetic that overflows; the checks
// catch quantities from which the layout pass would give a control a
// negative height or a position beyond 32 bits, and sizes a window can
// report that are not taken as they are.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "mainwindow/layout_metrics.h"

namespace {

void Require(bool holds, const char* what, float width, float height) {
  if (holds) return;
  std::fprintf(stderr, "%s for %g x %g\n", what, width, height);
  std::abort();
}

bool Fits32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

// Sizes up to 2^30 twips are four times the largest window Qt makes.
bool WindowCanReport(float twips) { return twips >= 0 && twips <= 1 << 30; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // Every bit pattern, so that NaNs and infinities come as often as numbers.
  const auto width = std::bit_cast<float>(input.ConsumeIntegral<uint32_t>());
  const auto height = std::bit_cast<float>(input.ConsumeIntegral<uint32_t>());
  const auto mode = input.ConsumeIntegral<int16_t>();

  const sovaki::LayoutMetrics m = sovaki::ComputeLayoutMetrics(width, height, mode);

  Require(m.InnerWidth >= 0 && m.InnerHeight >= 0, "negative inner size", width, height);
  Require(m.RowHeight >= 0 && m.CellHeight >= 0 && m.ColumnWidth >= 0 && m.GridTop >= 0,
          "negative row, cell or column", width, height);
  Require(m.NumberFontSize >= 0 && m.HeadingFontSize >= 0 && m.TitleFontSize >= 0,
          "negative font size", width, height);
  // The extremes the layout pass computes: the bottom of the last row of
  // cells, the height of the band and the left of the right-hand buttons.
  Require(Fits32(int64_t{m.GridTop} + 6 * int64_t{m.CellHeight}), "grid beyond 32 bits", width,
          height);
  Require(Fits32(2 * int64_t{m.RowHeight} + 15), "band beyond 32 bits", width, height);
  Require(Fits32(int64_t{m.InnerWidth} - 2 * int64_t{m.ButtonWidth}), "buttons beyond 32 bits",
          width, height);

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
