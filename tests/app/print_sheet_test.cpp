#include "app/print_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_dialog.h"
#include "platform/qt/qt_printer.h"
#include "tests/platform/qt/pdf_text.h"
#include "tests/support/modal.h"

namespace sovaki::app {
namespace {

// Prints `year` through Qt's print dialog, as the print helper does; once
// the dialog is open, hands it to `act`, which must close it.
void PrintThroughTheDialog(platform::QtPrinter& printer, int16_t year,
                           const std::function<void(QPrintDialog&)>& act) {
  platform::QtPrintDialog dialog(printer, nullptr);
  platform::QtMessageBox messageBox(nullptr);
  testing::WhileModal<QPrintDialog>(
      [&] { PrintYearSheetOn(printer, dialog, messageBox, year, {}); }, act);
}

class QtPrintDialogTest : public ::testing::Test {
 protected:
  // A file printed to before: the dialog offers the next one beside it.
  QtPrintDialogTest() { printer_.Device().setOutputFileName(dir_.filePath("before.pdf")); }

  QTemporaryDir dir_;
  const QString offered_ = dir_.filePath("Sovaki-2024.pdf");
  platform::QtPrinter printer_;
};

TEST_F(QtPrintDialogTest, OffersTheYearsFileWithoutSelectionOrPagesAndCancelPrintsNothing) {
  PrintThroughTheDialog(printer_, 2024, [this](QPrintDialog& dialog) {
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
    EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
    EXPECT_EQ(printer_.Device().outputFileName(), offered_);
    dialog.reject();
  });
  EXPECT_FALSE(QFile::exists(offered_));
}

// Qt's dialog built with CUPS offers a page range and a page set even when
// told not to; the sheet is one page, so none of them may show, while the
// copies and the rest of the options stay.
TEST_F(QtPrintDialogTest, ShowsNoPageRangeOrPageSetAmongTheOptions) {
  PrintThroughTheDialog(printer_, 2024, [](QPrintDialog& dialog) {
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    const auto options = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) {
      return b->text() == QPrintDialog::tr("&Options >>");
    });
    ASSERT_NE(options, buttons.end());
    (*options)->click();
    for (const char* name : {"printAll", "printRange", "from", "to", "pagesRadioButton",
                             "pagesLineEdit", "pageSetCombo", "pageSetLabel"}) {
      const auto* control = dialog.findChild<QWidget*>(name);
      EXPECT_TRUE(control == nullptr || !control->isVisible()) << name << " is shown";
    }
    for (const char* name : {"copies", "collate", "reverse"}) {
      const auto* control = dialog.findChild<QWidget*>(name);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_TRUE(control->isVisible()) << name << " is hidden";
    }
    dialog.reject();
  });
}

TEST_F(QtPrintDialogTest, AcceptingPrintsTheSheetToTheOfferedFile) {
  PrintThroughTheDialog(printer_, 2024, [](QPrintDialog& dialog) { dialog.accept(); });
  const std::vector<printing::PdfPage> pages = printing::ReadPdfText(offered_);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_FALSE(pages[0].Words.empty());
  EXPECT_EQ(pages[0].Words[0].Text, QString::fromUtf8("2024年Sovaki"));
}

TEST(QtPrintDialogFirstRunTest, OffersTheYearsFileInAFolderOfTheUser) {
  platform::QtPrinter printer;
  PrintThroughTheDialog(printer, 2025, [&printer](QPrintDialog& dialog) {
    const QFileInfo offered(printer.Device().outputFileName());
    EXPECT_EQ(offered.fileName(), "Sovaki-2025.pdf");
    EXPECT_TRUE(offered.isAbsolute());
    dialog.reject();
  });
}

}  // namespace
}  // namespace sovaki::app
