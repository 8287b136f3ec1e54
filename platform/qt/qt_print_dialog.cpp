#include "platform/qt/qt_print_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_printer.h"
#include "ports/error.h"

namespace sovaki::platform {
namespace {

constexpr char kNoPrinter[] = "プリンターがインストールされていません。";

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

// Qt's print dialog for the one sheet. Qt fills in its widgets as it is
// shown, so what it would get wrong is mended just after.
class SheetPrintDialog final : public QPrintDialog {
 public:
  SheetPrintDialog(QPrinter& printer, QWidget* owner, QWindow* over)
      : QPrintDialog(&printer, owner), over_(over) {
    if (over_) {
      winId();
      windowHandle()->setTransientParent(over_);
    }
  }

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (!visible) return;
    // Built with CUPS, Qt shows its page range and page set whatever the
    // options say, to hand a range to the server: a range past the one sheet
    // would print nothing. Hidden as Qt itself hides it without CUPS.
    const bool anyRange =
        testOption(PrintPageRange) || testOption(PrintSelection) || testOption(PrintCurrentPage);
    if (!anyRange) {
      if (auto* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
    }
    // Qt centres a dialog on its owner widget only: placed the same way over
    // a window of another process, within the screen, for a desktop without
    // a window manager to do it.
    if (over_) {
      const QRect screen = this->screen()->availableGeometry();
      const QPoint centred = over_->geometry().center() - rect().center();
      move(std::clamp(centred.x(), screen.left(), screen.right() - width()),
           std::clamp(centred.y(), screen.top(), screen.bottom() - height()));
    }
  }

 private:
  QWindow* over_;
};

}  // namespace

void QtPrintDialog::ShowPrinter(uint32_t flags) {
  QPrinter& printer = printer_.Device();
#ifdef Q_OS_WIN
  const bool toFile = (flags & ports::kPdHidePrintToFile) == 0;
#else
  // Without print to file a machine with no print queue could not print at
  // all.
  const bool toFile = true;
#endif
  // A file name set on the printer would tick the system's own
  // print-to-file box, and the sheet would go to the file.
  if (toFile) OfferOutputFile(printer);
  printer.setPrintRange(QPrinter::AllPages);
  SheetPrintDialog dialog(printer, owner_, over_);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, (flags & ports::kPdNoSelection) == 0);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, (flags & ports::kPdNoPageNums) == 0);
  // The classic Windows print dialog the flags come from has no current-page
  // choice.
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, toFile);
  // With nothing to print to, the system's dialog does not open and returns
  // as if cancelled: the user would hear nothing.
  if (!toFile && QPrinterInfo::availablePrinterNames().isEmpty())
    throw ports::Error(ports::kDeviceError, kNoPrinter);
  if (dialog.exec() != QDialog::Accepted)
    throw ports::Error(ports::kCancelError, "print dialog cancelled");
}

}  // namespace sovaki::platform
