// The colour dialog on Qt's standard colour dialog.
#pragma once

#include "toolkit/color_dialog.h"

namespace sovaki::toolkit {

class QtColorDialog final : public ColorDialog {
 public:
  uint32_t ShowColor(uint32_t flags) override;

 private:
  // The dialog reopens on the colour last chosen in it during the run.
  uint32_t lastColor_ = 0;
};

}  // namespace sovaki::toolkit
