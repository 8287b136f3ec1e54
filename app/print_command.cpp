#include "app/print_command.h"

#include <QString>

#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_dialog.h"
#include "printing/year_sheet.h"

namespace sovaki::app {

void PrintYearSheetFromWindow(platform::QtPrinter& printer, QWidget* owner, int16_t year,
                              const ViewOptions& options) {
  // The job's title, and the name the dialog offers for a PDF file.
  printer.Device().setDocName(QStringLiteral("Sovaki-%1").arg(year));
  platform::QtPrintDialog dialog(printer, owner);
  platform::QtMessageBox messageBox(owner);
  printing::PrintYearSheet(dialog, printer, messageBox, year, options);
}

void PrintCommand::Print(int16_t year, const ViewOptions& options) {
  gate_.Ask([=, this](platform::PrintServerAnswer answer) {
    if (answer == platform::PrintServerAnswer::Silent) {
      platform::QtMessageBox(owner_).Show(
          "印刷サーバーが応答しません。\n\nPDF ファイルへは印刷できます。", "Sovaki");
    }
    if (!printer_) printer_ = std::make_unique<platform::QtPrinter>();
    PrintYearSheetFromWindow(*printer_, owner_, year, options);
  });
}

}  // namespace sovaki::app
