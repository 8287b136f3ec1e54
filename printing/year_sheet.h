// The whole year on one A4 portrait sheet: a heading, then twelve month
// blocks, three across and four down, each laid out as the month grid lays
// it out.
#pragma once

#include <cstdint>

#include "toolkit/print_dialog.h"
#include "toolkit/printer.h"

namespace sovaki::printing {

// Shows the print dialog, then prints the sheet of `year` (1860..2099) with
// weekday names hidden (mode 0), in Japanese (1) or in English (2), and with
// holidays red like Sundays when `showHolidays`. Any error ends the run
// without a word: a cancelled dialog prints nothing, and a failure part-way
// throws the document away, so no half sheet is printed.
void PrintYearSheet(toolkit::PrintDialog& dialog, toolkit::Printer& printer, int16_t year,
                    int16_t weekdayMode, bool showHolidays = false);

}  // namespace sovaki::printing
