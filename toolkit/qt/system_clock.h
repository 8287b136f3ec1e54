// The clock of the running system, read through Qt.
#pragma once

#include "toolkit/clock.h"

namespace sovaki::toolkit {

class SystemClock final : public Clock {
 public:
  LocalDate Today() const override;
};

}  // namespace sovaki::toolkit
