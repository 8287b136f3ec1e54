// Today's local date, behind an interface so that tests can set the date.
#pragma once

#include "calendar/calendar.h"

namespace sovaki::toolkit {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
};

class SystemClock final : public Clock {
 public:
  CivilDate Today() const override { return SystemToday(); }
};

}  // namespace sovaki::toolkit
