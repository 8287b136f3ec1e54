// The whole year on one A4 portrait sheet: a heading, then twelve month
// blocks, three across and four down, each laid out as the month grid lays
// it out.
#pragma once

#include <cstdint>

#include "calendar/view_options.h"
#include "ports/message_box.h"
#include "ports/print_dialog.h"
#include "ports/printer.h"

namespace sovaki::printing {

// How every message that says the sheet was not printed begins; the reason
// follows.
inline constexpr char kNotPrinted[] = "印刷できませんでした。\n\n";

// Shows the print dialog, then prints the sheet of `year` (1860..2099) drawn
// with `options`: weekday names hidden (mode 0), in Japanese (1) or in
// English (2), and holidays red like Sundays when they are shown. Any error ends the run: a
// cancelled dialog prints nothing and says nothing; a failure after the
// dialog (the printer refusing the job, a file that cannot be written) throws
// the document away, so no half sheet is printed, and then tells the user in
// one message that the sheet was not printed, and why.
void PrintYearSheet(ports::PrintDialog& dialog, ports::Printer& printer,
                    ports::MessageBox& messageBox, int16_t year, const ViewOptions& options);

}  // namespace sovaki::printing
