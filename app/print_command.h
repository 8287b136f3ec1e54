// The window's print command on Qt's printer and print dialog, made here
// because app/ is the one place that binds the sheet to a real printer.
#pragma once

#include <cstdint>

#include "toolkit/qt/qt_printer.h"

class QWidget;

namespace sovaki::printing {

// The year sheet of `year`, with the print dialog and the message of a failed
// print owned by `owner`. Keep one
// printer for the whole run: the dialog then reopens on the printer and the
// file last chosen.
void PrintYearSheetFromWindow(toolkit::QtPrinter& printer, QWidget* owner, int16_t year,
                              int16_t weekdayMode);

}  // namespace sovaki::printing
