// The year sheet as a PDF file shows, read back with Poppler's tools.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <vector>

#include "pdf_text.h"
#include "printing/year_sheet.h"
#include "tests/platform/qt/printer_fixture.h"
#include "tests/printing/recording_printer.h"
#include "toolkit/qt_font.h"

namespace sovaki::printing {
namespace {

// The width of a blank in a face and size, in points: pdftotext leaves
// blanks out of its words, so a word starts one blank after a text that
// begins with one.
double BlankWidth(QPrinter& device, const char* face, double size) {
  const QFontMetricsF metrics(toolkit::ToQFont({face, size}), &device);
  return metrics.horizontalAdvance(' ') * 72.0 / device.resolution();
}

bool HasWordNear(const PdfPage& page, const QString& text, double x, double y, double tolerance) {
  for (const PdfWord& word : page.Words) {
    if (word.Text == text && std::abs(word.XMin - x) <= tolerance &&
        std::abs(word.YMin - y) <= tolerance) {
      return true;
    }
  }
  return false;
}

TEST_F(QtPrinterTest, PrintsTheYearSheetOnOneA4PortraitPdfPageAtItsPlaces) {
  std::vector<std::string> log;
  ScriptedPrintDialog dialog(log);
  LoggingMessageBox messages(log);
  PrintYearSheet(dialog, printer_, messages, 2024, {1});
  EXPECT_EQ(log.back(), "ShowPrinter(1310732)");

  const std::vector<PdfPage> pages = ReadPdfText(file_);
  ASSERT_EQ(pages.size(), 1u);
  const PdfPage& page = pages[0];
  // Qt's PDF engine writes the page box in whole points, 595 x 842 for A4.
  EXPECT_NEAR(page.Width, 595.28, 0.5);
  EXPECT_NEAR(page.Height, 841.89, 0.5);

  // A PDF file prints the whole sheet: no unprintable margin to allow for.
  EXPECT_EQ(printer_.GetDeviceCaps(printer_.hDC(), ports::kPhysicalOffsetY), 0);

  // Positions in twips on the sheet's scale: x = 0 is 720 twips (36 pt)
  // from the paper's left edge, y = 0 1400 twips (70 pt) from its top edge.
  // pdftotext's box top is the line's top here, since Qt writes the same
  // ascent into the PDF as it places the baseline with; a point of tolerance
  // also covers another face's ascent or a rounding of the layout.
  const struct {
    const char* word;
    double x;
    double y;
    const char* blankFace;  // the face of a leading blank, or null
    double blankSize;
  } kCases[] = {
      {"2024年Sovaki", 1288, 0, nullptr, 0},  // 100.4 pt, 70 pt
      {"1", 2670, 1300, "Arial", 14},         // January
      {"10", 2610, 10900, nullptr, 0},        // October
      {"12", 9810, 10900, nullptr, 0},        // December
      {"先勝", 3600, 4860, nullptr, 0},       // May's first heading
      {"1", 3689.5, 5200, "Arial", 11},       // 1 May
      {"水", 3750, 5410, nullptr, 0},        {"5", 5729.5, 5200, "Arial", 11},  // Sunday 5 May
      {"日", 5790, 5410, nullptr, 0},        {"10", 6179, 5540, "Arial", 11},
      {"金", 6300, 5750, nullptr, 0},        {"31", 4649, 6900, "Arial", 11},
      {"金", 4770, 7110, nullptr, 0},
  };
  for (const auto& c : kCases) {
    const double blank = c.blankFace ? BlankWidth(printer_.Device(), c.blankFace, c.blankSize) : 0;
    const double x = (c.x + 720) / 20 + blank;
    const double y = (c.y + 1400) / 20;
    EXPECT_TRUE(HasWordNear(page, QString::fromUtf8(c.word), x, y, 1.0))
        << c.word << " expected at (" << x << ", " << y << ") pt";
  }

  const std::vector<PdfFont> fonts = ReadPdfFonts(file_);
  ASSERT_EQ(fonts.size(), 3u);  // one face for each of the three faces asked for
  for (const PdfFont& font : fonts) EXPECT_TRUE(font.Embedded) << font.Name.toStdString();
}

// The print dialog's colour choice holds for a PDF file too: Sundays print
// red in colour and grey in greyscale.
TEST_F(QtPrinterTest, APdfFileIsPrintedInTheColourModeChosen) {
  const struct {
    QPrinter::ColorMode mode;
    bool red;
  } kCases[] = {{QPrinter::Color, true}, {QPrinter::GrayScale, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    printer_.Device().setColorMode(c.mode);
    std::vector<std::string> log;
    ScriptedPrintDialog dialog(log);
    LoggingMessageBox messages(log);
    PrintYearSheet(dialog, printer_, messages, 2024, {1});
    const QImage page = RenderPdfPage(file_, 50);
    ASSERT_FALSE(page.isNull());
    bool red = false;
    for (int y = 0; y < page.height() && !red; ++y) {
      for (int x = 0; x < page.width() && !red; ++x) {
        const QColor pixel = page.pixelColor(x, y);
        red = pixel.red() > pixel.green() + 60 && pixel.red() > pixel.blue() + 60;
      }
    }
    EXPECT_EQ(red, c.red);
  }
}

TEST_F(QtPrinterTest, AbortThrowsThePageAwayAndTheNextDocumentStartsAfresh) {
  printer_.Print("aborted", false);
  printer_.Abort();
  printer_.EndDoc();
  EXPECT_FALSE(QFile::exists(file_));

  printer_.Print("kept", false);
  printer_.EndDoc();
  const std::vector<PdfPage> pages = ReadPdfText(file_);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].Words.size(), 1u);
  EXPECT_EQ(pages[0].Words[0].Text, "kept");
}

}  // namespace
}  // namespace sovaki::printing
