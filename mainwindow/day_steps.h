// Where the arrow keys take the focused day: the day before or after, or
// the nearest day before or after with the same day label (the cell above
// or below, also across a row break where the labels start again), into the
// neighbouring month where the month ends, never out of 1860-01-01..
// 2099-12-31.
#pragma once

#include <optional>

#include "calendar/civil_date.h"

namespace sovaki {

enum class DayStep { Previous, Next, PreviousSameLabel, NextSameLabel };

// None where the step would leave the calendar's range.
std::optional<CivilDate> StepDay(const CivilDate& from, DayStep step);

}  // namespace sovaki
