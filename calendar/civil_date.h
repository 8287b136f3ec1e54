// A Gregorian day as the calendar and the clock speak of it. A header of its
// own, so that the clock's interface needs this much of the calendar and no
// more.
#pragma once

namespace sovaki {

struct CivilDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

}  // namespace sovaki
