// The colour dialog on Qt's standard colour dialog.
#pragma once

#include "ports/color_dialog.h"

namespace sovaki::platform {

class QtColorDialog final : public ports::ColorDialog {
 public:
  uint32_t ShowColor(uint32_t initial, uint32_t flags) override;
};

}  // namespace sovaki::platform
