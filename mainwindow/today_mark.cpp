#include "mainwindow/today_mark.h"

#include <algorithm>
#include <cmath>

namespace sovaki {
namespace {

double Linear(uint32_t channel) {  // 0..255 -> 0..1, undoing the sRGB curve
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t color) {
  return 0.2126 * Linear(color & 0xFF) + 0.7152 * Linear((color >> 8) & 0xFF) +
         0.0722 * Linear((color >> 16) & 0xFF);
}

}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t TodayMarkColor(uint32_t backColor) {
  return ContrastRatio(kTodayMarkDark, backColor) >= ContrastRatio(kTodayMarkLight, backColor)
             ? kTodayMarkDark
             : kTodayMarkLight;
}

}  // namespace sovaki
