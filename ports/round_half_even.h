// The one rounding of the window's layout and of the printed sheet
// (positions, sizes and font sizes): to the nearest whole number, an exact
// half to the even neighbour (298.5 -> 298, 299.5 -> 300), so that a layout
// computed twice, or once for the window and once for the sheet, lands on
// the same whole twips.
#pragma once

#include <cmath>
#include <cstdint>

namespace sovaki::ports {

inline int32_t RoundHalfEven(double value) {
  // The default floating-point rounding mode rounds ties to even.
  return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace sovaki::ports
