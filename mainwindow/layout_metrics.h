// The derived quantities of one layout pass: a pure function of the inner
// size and the weekday-name mode. Quantities are 32-bit so that windows
// wider or taller than 32767 twips still lay out; below that they equal the
// 16-bit values exactly. Sizes no window reports (NaN, negative, beyond 2^30
// twips) are taken as the nearest size that is 0..2^30.
#pragma once

#include <cstdint>

namespace sovaki {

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
};

LayoutMetrics ComputeLayoutMetrics(float innerWidth, float innerHeight, int16_t weekdayMode);

}  // namespace sovaki
