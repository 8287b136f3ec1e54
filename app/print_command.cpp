#include "app/print_command.h"

#include <QString>

#include "printing/year_sheet.h"
#include "toolkit/qt/qt_message_box.h"
#include "toolkit/qt/qt_print_dialog.h"

namespace sovaki::printing {

void PrintYearSheetFromWindow(toolkit::QtPrinter& printer, QWidget* owner, int16_t year,
                              int16_t weekdayMode) {
  // The job's title, and the name the dialog offers for a PDF file.
  printer.Device().setDocName(QStringLiteral("Sovaki-%1").arg(year));
  toolkit::QtPrintDialog dialog(printer, owner);
  toolkit::QtMessageBox messageBox(owner);
  PrintYearSheet(dialog, printer, messageBox, year, weekdayMode);
}

}  // namespace sovaki::printing
