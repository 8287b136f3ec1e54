#include "app/print_sheet.h"

#include <QString>

#include "printing/year_sheet.h"

namespace sovaki::app {

void PrintYearSheetOn(platform::QtPrinter& printer, ports::PrintDialog& dialog,
                      ports::MessageBox& messageBox, int16_t year, const ViewOptions& options) {
  // The job's title, and the name the dialog offers for a PDF file.
  printer.Device().setDocName(QStringLiteral("Sovaki-%1").arg(year));
  printing::PrintYearSheet(dialog, printer, messageBox, year, options);
}

}  // namespace sovaki::app
