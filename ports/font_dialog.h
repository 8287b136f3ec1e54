// The font dialog: opens on a face, size and style and returns the chosen
// ones. Cancelling raises Error(kCancelError).
#pragma once

#include <cstdint>

#include "ports/font.h"

namespace sovaki::ports {

// Windows font-dialog flags the callers pass.
inline constexpr uint32_t kCfScreenFonts = 0x1;
inline constexpr uint32_t kCfScriptsOnly = 0x400;
inline constexpr uint32_t kCfLimitSize = 0x2000;
inline constexpr uint32_t kCfForceFontExist = 0x10000;
inline constexpr uint32_t kCfScalableOnly = 0x20000;
inline constexpr uint32_t kCfTrueTypeOnly = 0x40000;

class FontDialog {
 public:
  virtual ~FontDialog() = default;
  // minSize..maxSize bound the sizes that can be confirmed.
  virtual Font ShowFont(const Font& initial, int16_t minSize, int16_t maxSize, uint32_t flags) = 0;
};

}  // namespace sovaki::ports
