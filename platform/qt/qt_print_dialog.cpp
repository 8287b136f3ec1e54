#include "platform/qt/qt_print_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/qt/qt_printer.h"
#include "ports/error.h"

namespace sovaki::platform {
namespace {

QString DefaultFolder(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty())
    return QFileInfo(printer.outputFileName()).absolutePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Qt's dialog offers only a folder for printing to a file unless the printer
// already has a file name: offer the document's name, in the folder printed
// to last or else in the documents folder.
void OfferOutputFile(QPrinter& printer) {
  if (printer.docName().isEmpty()) return;
  const QString file = QDir(DefaultFolder(printer)).filePath(printer.docName() + ".pdf");
  const bool toQueue = printer.outputFormat() == QPrinter::NativeFormat;
  const QString queue = printer.printerName();
  // Naming a .pdf file switches the printer to PDF output; switching back to
  // the queue keeps it the dialog's first choice and keeps the file name for
  // its print-to-file entry.
  printer.setOutputFileName(file);
  if (toQueue) printer.setPrinterName(queue);
}

// Qt's dialog built with CUPS shows its page range and page set whatever
// the options say, to hand a range to the server: a range past the one sheet
// would print nothing. Qt fills the group as the dialog is shown, so it is
// hidden just after, as Qt itself hides it where there is no CUPS.
class DialogWithoutPageRange final : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    const bool anyRange =
        testOption(PrintPageRange) || testOption(PrintSelection) || testOption(PrintCurrentPage);
    if (visible && !anyRange) {
      if (auto* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
    }
  }
};

}  // namespace

void QtPrintDialog::ShowPrinter(uint32_t flags) {
  QPrinter& printer = printer_.Device();
  OfferOutputFile(printer);
  printer.setPrintRange(QPrinter::AllPages);
  DialogWithoutPageRange dialog(&printer, owner_);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, (flags & ports::kPdNoSelection) == 0);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, (flags & ports::kPdNoPageNums) == 0);
  // The classic Windows print dialog the flags come from has no current-page
  // choice.
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
#ifdef Q_OS_WIN
  dialog.setOption(QAbstractPrintDialog::PrintToFile, (flags & ports::kPdHidePrintToFile) == 0);
#else
  // Without print to file a machine with no print queue could not print at
  // all.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
#endif
  if (dialog.exec() != QDialog::Accepted)
    throw ports::Error(ports::kCancelError, "print dialog cancelled");
}

}  // namespace sovaki::platform
