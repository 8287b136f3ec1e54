// Colour values are 0x00BBGGRR (low byte red), as the rest of the program
// writes them.
#pragma once

#include <cstdint>

namespace sovaki::ports {

// A value with the top bit set names a system colour.
inline constexpr uint32_t kSystemColor = 0x80000000;
inline constexpr uint32_t kSystemWindowText = 0x80000008;
inline constexpr uint32_t kSystemButtonFace = 0x8000000F;

}  // namespace sovaki::ports
