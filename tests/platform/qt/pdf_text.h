// What poppler finds on a PDF file: its pages' sizes and every word with
// its box, in points from the sheet's top-left corner, its fonts, and the
// picture of its first page.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace sovaki::printing {

struct PdfWord {
  QString Text;
  double XMin;
  double YMin;
  double XMax;
  double YMax;
};

struct PdfPage {
  double Width;
  double Height;
  std::vector<PdfWord> Words;
};

// pdftotext -bbox; empty when the file cannot be read.
std::vector<PdfPage> ReadPdfText(const QString& file);

// One line of pdffonts for each font: name, type, whether it is embedded.
struct PdfFont {
  QString Name;
  bool Embedded;
};
std::vector<PdfFont> ReadPdfFonts(const QString& file);

// The first page as pdftoppm draws it at `dpi`; null when it cannot.
QImage RenderPdfPage(const QString& file, int dpi);

}  // namespace sovaki::printing
