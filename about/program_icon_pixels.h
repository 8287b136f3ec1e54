// The window icon's sizes, drawn in advance: each a square of premultiplied
// 32-bit ARGB values, row by row, kept with the program's read-only data.
#pragma once

#include <array>
#include <cstdint>

namespace sovaki {

struct IconPixels {
  int Size;
  const uint32_t* Argb;  // Size * Size values
};

extern const std::array<IconPixels, 3> kProgramIconPixels;

}  // namespace sovaki
