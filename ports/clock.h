// Today's local date, behind an interface so that tests can set the date.
#pragma once

namespace sovaki::ports {

struct LocalDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDate Today() const = 0;
};

}  // namespace sovaki::ports
