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

float TodayFrameLineWidth(const toolkit::Rect& cell) {
  // Thick enough to be seen on a large window, never more than a few
  // pixels (2..6 at 96 dpi) on a small one.
  return std::clamp(std::min(cell.Width, cell.Height) / 16, 30.0f, 90.0f);
}

toolkit::Rect TodayFrameBounds(const toolkit::Rect& cell, const toolkit::Rect& nameText,
                               float lineWidth) {
  if (nameText.Width <= 0 || nameText.Height <= 0) return cell;
  // The line and half its width of space stand between it and the name.
  const float margin = 1.5f * lineWidth;
  const float left = std::min(cell.Left, nameText.Left - margin);
  const float top = std::min(cell.Top, nameText.Top - margin);
  const float right = std::max(cell.Left + cell.Width, nameText.Left + nameText.Width + margin);
  const float bottom = std::max(cell.Top + cell.Height, nameText.Top + nameText.Height + margin);
  return {left, top, right - left, bottom - top};
}

}  // namespace sovaki
