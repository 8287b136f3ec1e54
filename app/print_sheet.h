// The year sheet on Qt's printer, made here because app/ is the one place
// that binds the sheet to a real printer. Only the print helper links it:
// Qt PrintSupport stays out of the window's process.
#pragma once

#include <cstdint>

#include "calendar/view_options.h"
#include "platform/qt/qt_printer.h"
#include "ports/message_box.h"
#include "ports/print_dialog.h"

namespace sovaki::app {

// The year sheet of `year` on `printer` through `dialog`, with the job named
// for the year; a failure after the dialog goes to `messageBox`.
void PrintYearSheetOn(platform::QtPrinter& printer, ports::PrintDialog& dialog,
                      ports::MessageBox& messageBox, int16_t year, const ViewOptions& options);

}  // namespace sovaki::app
