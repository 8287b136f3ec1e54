// Today's local date, behind an interface so that tests can set the date.
#pragma once

#include "calendar/civil_date.h"

namespace sovaki::ports {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
};

}  // namespace sovaki::ports
