/*
 * Drives a real Qt print dialog from within its modal event loop. Each test first queues an action
 * and then calls PrintYearSheetFromWindow, during which the action inspects the dialog and accepts
 * or rejects it. The order matters, because the call does not come back while the dialog is open.
 * The offered file name is read from the printer's device, the result from the disk afterwards.
 */
#include "toolkit/qt/qt_print_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "pdf_text.h"
#include "app/print_command.h"
#include "toolkit/qt/qt_printer.h"

namespace sovaki::printing {
namespace {

// Once the print dialog is open, hands it to `act`, which must close it.
void WhenTheDialogOpens(std::function<void(QPrintDialog&)> act) {
  // The zero timer fires once an event loop runs, here the dialog's own. `act` is captured by copy
  // because this function has returned by then.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

class QtPrintDialogTest : public ::testing::Test {
 protected:
  // A file printed to before: the dialog offers the next one beside it.
  QtPrintDialogTest() { printer_.Device().setOutputFileName(dir_.filePath("before.pdf")); }

  // Declared first because offered_ is built from it, and members are initialised in the order of
  // their declaration.
  QTemporaryDir dir_;
  const QString offered_ = dir_.filePath("Sovaki-2024.pdf");
  toolkit::QtPrinter printer_;
};

TEST_F(QtPrintDialogTest, OffersTheYearsFileWithoutSelectionOrPagesAndCancelPrintsNothing) {
  WhenTheDialogOpens([this](QPrintDialog& dialog) {
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
    EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
    EXPECT_EQ(printer_.Device().outputFileName(), offered_);
    dialog.reject();
  });
  PrintYearSheetFromWindow(printer_, nullptr, 2024, 0);
  EXPECT_FALSE(QFile::exists(offered_));
}

TEST_F(QtPrintDialogTest, AcceptingPrintsTheSheetToTheOfferedFile) {
  WhenTheDialogOpens([](QPrintDialog& dialog) { dialog.accept(); });
  PrintYearSheetFromWindow(printer_, nullptr, 2024, 0);
  const std::vector<PdfPage> pages = ReadPdfText(offered_);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_FALSE(pages[0].Words.empty());
  EXPECT_EQ(pages[0].Words[0].Text, QString::fromUtf8("2024年Sovaki"));
}

TEST(QtPrintDialogFirstRunTest, OffersTheYearsFileInAFolderOfTheUser) {
  toolkit::QtPrinter printer;
  WhenTheDialogOpens([&printer](QPrintDialog& dialog) {
    const QFileInfo offered(printer.Device().outputFileName());
    EXPECT_EQ(offered.fileName(), "Sovaki-2025.pdf");
    EXPECT_TRUE(offered.isAbsolute());
    // Rejected, so that the test leaves no file in the user's folder.
    dialog.reject();
  });
  PrintYearSheetFromWindow(printer, nullptr, 2025, 0);
}

}  // namespace
}  // namespace sovaki::printing
