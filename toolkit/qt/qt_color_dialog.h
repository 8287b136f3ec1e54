// The colour dialog on Qt's standard colour dialog.
#pragma once

#include "toolkit/color_dialog.h"

namespace sovaki::toolkit {

class QtColorDialog final : public ColorDialog {
 public:
  uint32_t ShowColor(uint32_t initial, uint32_t flags) override;
};

}  // namespace sovaki::toolkit
