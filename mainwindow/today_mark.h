// The colour of the frame around today's cell: of two, the one that stands
// out more from the background in use, so that the mark stays visible on
// any colour the user picks.
#pragma once

#include <cstdint>

namespace sovaki {

// Colours 0x00BBGGRR.
inline constexpr uint32_t kTodayMarkDark = 0x00800000;   // navy
inline constexpr uint32_t kTodayMarkLight = 0x0000FFFF;  // yellow

uint32_t TodayMarkColor(uint32_t backColor);

// The contrast ratio of two colours, 1 (the same) .. 21 (black on white),
// from their relative luminance as readability guidelines define it.
double ContrastRatio(uint32_t a, uint32_t b);

}  // namespace sovaki
