// A control's font as the program sees it: a face name, a size in points
// (fractional sizes allowed) and two style flags.
#pragma once

#include <string>

namespace sovaki::ports {

struct Font {
  std::string Name;
  double Size = 9;
  bool Bold = false;
  bool Italic = false;
};

// A face whose name starts with '@' is the vertical-writing variant of the
// face after it: the same glyphs, drawn turned a quarter turn.
inline bool IsVerticalFace(const std::string& name) { return !name.empty() && name.front() == '@'; }

}  // namespace sovaki::ports
