// The colour dialog: opens on `initial` and returns the chosen colour (both
// 0x00BBGGRR). Cancelling raises Error(kCancelError).
#pragma once

#include <cstdint>

namespace sovaki::ports {

// Windows colour-dialog flag: open with the custom-colour part shown.
inline constexpr uint32_t kCcFullOpen = 0x2;

class ColorDialog {
 public:
  virtual ~ColorDialog() = default;
  virtual uint32_t ShowColor(uint32_t initial, uint32_t flags) = 0;
};

}  // namespace sovaki::ports
