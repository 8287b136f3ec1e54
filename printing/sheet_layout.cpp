#include "printing/sheet_layout.h"

#include <cmath>

namespace sovaki::printing {

int16_t RoundToInt16(double value) {
  // nearbyint rounds in the default mode, to nearest with halves to even.
  return static_cast<int16_t>(std::nearbyint(value));
}

int16_t ScaleTopFor(double twipsPerPixelY, int32_t offsetPixels) {
  return static_cast<int16_t>(RoundToInt16(twipsPerPixelY * offsetPixels) - kSheetTop);
}

}  // namespace sovaki::printing
