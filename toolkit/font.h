// A control's font as the program sees it: a face name, a size in points
// (fractional sizes allowed) and two style flags.
#pragma once

#include <QFont>
#include <string>

namespace sovaki::toolkit {

struct Font {
  std::string Name;
  double Size = 9;
  bool Bold = false;
  bool Italic = false;
};

// A face whose name starts with '@' is the vertical-writing variant of the
// face after it: the same glyphs, drawn turned a quarter turn.
bool IsVerticalFace(const std::string& name);

// The Qt font for drawing; a size of 0 or less gives no usable font, and
// callers draw nothing then.
QFont ToQFont(const Font& font);

}  // namespace sovaki::toolkit
