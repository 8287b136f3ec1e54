/*
 * Converts the printer's top margin from pixels to the sheet's scale.
 */
#include "printing/sheet_layout.h"

#include "ports/round_half_even.h"

namespace sovaki::printing {

int16_t ScaleTopFor(double twipsPerPixelY, int32_t offsetPixels) {
  // 2.4 twips times 100 pixels gives 240 - 1400 = -1160.
  return static_cast<int16_t>(ports::RoundHalfEven(twipsPerPixelY * offsetPixels) - kSheetTop);
}

}  // namespace sovaki::printing
