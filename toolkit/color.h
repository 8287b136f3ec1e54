// Colour values are 0x00BBGGRR (low byte red), as the rest of the program
// writes them; Qt's colours appear only here.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cstdint>

namespace sovaki::toolkit {

// A value with the top bit set names a system colour.
inline constexpr uint32_t kSystemWindowText = 0x80000008;
inline constexpr uint32_t kSystemButtonFace = 0x8000000F;

inline QColor ToQColor(uint32_t value) {
  if (value & 0x80000000) {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(value == kSystemButtonFace ? QPalette::Window : QPalette::WindowText);
  }
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

inline uint32_t FromQColor(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
         (static_cast<uint32_t>(color.blue()) << 16);
}

}  // namespace sovaki::toolkit
