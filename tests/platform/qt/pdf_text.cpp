/*
 * Runs Poppler's command-line tools on a PDF file and turns what they print into pages with words,
 * fonts or an image. The three readers share one path: start the tool, collect its standard
 * output, then match the text or decode the PNG. A tool that fails yields empty output, so the
 * readers return an empty list or a null image instead of throwing.
 */
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace sovaki::printing {
namespace {

QByteArray RunForBytes(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A tool that does not start, or still runs after 30 seconds, makes the wait return false.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput();
}

QString Run(const QString& program, const QStringList& arguments) {
  return QString::fromUtf8(RunForBytes(program, arguments));
}

}  // namespace

std::vector<PdfPage> ReadPdfText(const QString& file) {
  const QString html = Run("pdftotext", {"-bbox", file, "-"});
  static const QRegularExpression kPage(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression kWord(
      R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
  std::vector<PdfPage> pages;
  for (const QString& line : html.split('\n')) {
    if (const auto page = kPage.match(line); page.hasMatch()) {
      pages.push_back({page.captured(1).toDouble(), page.captured(2).toDouble(), {}});
    } else if (const auto word = kWord.match(line); word.hasMatch() && !pages.empty()) {
      // Words belong to the page opened last, so the order of the lines matters.
      pages.back().Words.push_back({word.captured(5), word.captured(1).toDouble(),
                                    word.captured(2).toDouble(), word.captured(3).toDouble(),
                                    word.captured(4).toDouble()});
    }
  }
  return pages;
}

std::vector<PdfFont> ReadPdfFonts(const QString& file) {
  // name type encoding emb sub uni object ID; below two heading lines.
  const QStringList lines = Run("pdffonts", {file}).split('\n', Qt::SkipEmptyParts);
  std::vector<PdfFont> fonts;
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
    // From the right: object number, generation, uni, sub, emb.
    if (fields.size() < 6) continue;
    // Counting from the right is needed because a type may hold blanks: "F CID TrueType Identity-H
    // yes yes yes 12 0" has nine fields, and field 9 - 5 = 4 is emb.
    fonts.push_back({fields[0], fields[fields.size() - 5] == "yes"});
  }
  return fonts;
}

QImage RenderPdfPage(const QString& file, int dpi) {
  return QImage::fromData(
      RunForBytes("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), file}), "PNG");
}

}  // namespace sovaki::printing
