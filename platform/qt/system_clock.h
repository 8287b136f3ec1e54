// The clock of the running system, read through Qt.
#pragma once

#include "ports/clock.h"

namespace sovaki::platform {

class SystemClock final : public ports::Clock {
 public:
  CivilDate Today() const override;
};

}  // namespace sovaki::platform
