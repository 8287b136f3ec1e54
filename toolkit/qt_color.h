// The program's colour values (0x00BBGGRR, or a system colour) as Qt's
// colours and back; Qt's colours appear only here.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cstdint>

#include "ports/color.h"

namespace sovaki::toolkit {

inline QColor ToQColor(uint32_t value) {
  if (value & ports::kSystemColor) {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(value == ports::kSystemButtonFace ? QPalette::Window
                                                           : QPalette::WindowText);
  }
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

inline uint32_t FromQColor(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
         (static_cast<uint32_t>(color.blue()) << 16);
}

}  // namespace sovaki::toolkit
