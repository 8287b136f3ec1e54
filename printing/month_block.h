// One month's block of the year sheet: its number, the six day-label
// headings, the rule, the day numbers and then, when shown, the weekday
// names.
#pragma once

#include <cstdint>

#include "calendar/calendar.h"
#include "ports/printer.h"

namespace sovaki::printing {

void PrintMonthBlock(ports::Printer& printer, const MonthGrid& grid, int16_t weekdayMode);

}  // namespace sovaki::printing
