#include "platform/qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <utility>

#include "platform/qt/cups_client.h"
#include "ports/error.h"
#include "toolkit/qt_color.h"
#include "toolkit/twips.h"

namespace sovaki::platform {
namespace {

// What a high-resolution QPrinter gives a PDF; asking one would load the
// print system.
constexpr int kPdfResolution = 1200;

}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // The painter's origin is the paper's corner; the printable area is
  // placed from the device's minimum margins, never from the current
  // margins, which Qt defaults to 10 pt even where the whole sheet prints.
  printer_->setFullPage(true);
  qfont_ = toolkit::ToQFont(font_);
}

QtPrinter::QtPrinter(QIODevice& pdf, const QString& title)
    : writer_(std::make_unique<QPdfWriter>(&pdf)) {
  // The sheet as the window's print to a PDF file lays it out: the same
  // resolution, and the painter's origin at the paper's corner.
  writer_->setResolution(kPdfResolution);
  writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer_->setTitle(title);
  qfont_ = toolkit::ToQFont(font_);
}

QPagedPaintDevice& QtPrinter::Paper() const {
  if (printer_) return *printer_;
  return *writer_;
}

double QtPrinter::Resolution() const { return Paper().logicalDpiY(); }

void QtPrinter::SetPaperSize(int16_t paperSize) {
  CheckNoPageBegun("paper size");
  // Paper sizes are the Windows DMPAPER numbers, which Qt knows.
  const QPageSize::PageSizeId id = QPageSize::id(static_cast<int>(paperSize));
  if (id == QPageSize::Custom || !Paper().setPageSize(QPageSize(id))) {
    throw ports::Error(ports::kInvalidPropertyValue, "paper size not supported");
  }
}

void QtPrinter::SetOrientation(int16_t orientation) {
  CheckNoPageBegun("orientation");
  if (orientation != ports::kOrientationPortrait && orientation != ports::kOrientationLandscape) {
    throw ports::Error(ports::kInvalidPropertyValue, "invalid orientation");
  }
  const auto qtOrientation =
      orientation == ports::kOrientationPortrait ? QPageLayout::Portrait : QPageLayout::Landscape;
  if (!Paper().setPageOrientation(qtOrientation)) {
    throw ports::Error(ports::kInvalidPropertyValue, "orientation not supported");
  }
}

void QtPrinter::SetFontName(const std::string& name) {
  font_.Name = name;
  qfont_ = toolkit::ToQFont(font_);
}

void QtPrinter::SetFontSize(double points) {
  font_.Size = points;
  qfont_ = toolkit::ToQFont(font_);
}

double QtPrinter::TwipsPerPixelY() const { return toolkit::kTwipsPerInch / Resolution(); }

QRect QtPrinter::PrintableArea() const {
  QPageLayout layout = Paper().pageLayout();
  layout.setMode(QPageLayout::StandardMode);
  layout.setMargins(layout.minimumMargins());
  return layout.paintRectPixels(static_cast<int>(Resolution()));
}

int32_t QtPrinter::GetDeviceCaps(int32_t hdc, int32_t index) {
  if (hdc != kDeviceContext || index != ports::kPhysicalOffsetY) return 0;
  return PrintableArea().top();
}

void QtPrinter::CheckNoPageBegun(const char* what) const {
  if (pageBegun_) {
    throw ports::Error(ports::kInvalidInCurrentState,
                       std::string(what) + " cannot change within a page");
  }
}

void QtPrinter::Print(const std::string& text, bool endLine) {
  if (!pageBegun_) {
    pageBegun_ = true;
    printable_ = PrintableArea();
  }
  const double twipsPerPixel = TwipsPerPixelY();
  double advance = 0;
  double lineHeight = 0;
  // A size of 0 or less draws nothing and takes no room.
  if (font_.Size > 0) {
    const QString qtext = QString::fromStdString(text);
    const QFontMetricsF metrics(qfont_, &Paper());
    if (!qtext.isEmpty()) {
      const QPointF lineTop(printable_.left() + (currentX_ - scaleLeft_) / twipsPerPixel,
                            printable_.top() + (currentY_ - scaleTop_) / twipsPerPixel);
      page_.push_back({lineTop + QPointF(0, metrics.ascent()), qfont_,
                       toolkit::ToQColor(foreColor_), !transparent_, qtext});
    }
    advance = metrics.horizontalAdvance(qtext) * twipsPerPixel;
    lineHeight = metrics.height() * twipsPerPixel;
  }
  if (endLine) {
    currentX_ = scaleLeft_;
    currentY_ += lineHeight;
  } else {
    currentX_ += advance;
  }
}

void QtPrinter::EndPage() {
  page_.clear();
  pageBegun_ = false;
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
}

// Its two failures reach the user as the reason a sheet was not printed,
// hence in the interface's language.
void QtPrinter::Paint(QPaintDevice& device, const std::vector<PlacedText>& page) {
  QPainter painter;
  if (!painter.begin(&device))
    throw ports::Error(ports::kDeviceError, "プリンターが印刷を始められません。");
  painter.setBackground(Qt::white);
  for (const PlacedText& item : page) {
    painter.setFont(item.Font);
    painter.setPen(item.Color);
    painter.setBackgroundMode(item.Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.drawText(item.Baseline, item.Text);
  }
  if (!painter.end()) throw ports::Error(ports::kDeviceError, "プリンターが印刷を終えられません。");
}

void QtPrinter::WritePdf(const std::vector<PlacedText>& page) {
  // Qt's PDF engine never says that its file could not be written (a full
  // disk, a folder gone), and leaves what it wrote. A save file reports the
  // system's reason and keeps the old file, or none, when writing fails.
  QSaveFile file(printer_->outputFileName());
  if (!file.open(QIODevice::WriteOnly))
    throw ports::Error(ports::kDeviceError, file.errorString().toStdString());
  {
    QPdfWriter writer(&file);
    writer.setResolution(printer_->resolution());
    QPageLayout layout = printer_->pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    writer.setTitle(printer_->docName());
    writer.setCreator(printer_->creator());
    writer.setPdfVersion(printer_->pdfVersion());
    if (printer_->colorMode() == QPrinter::GrayScale) {
      // The writer has no colour mode of its own: a grey print is made grey
      // here, as the printer's own PDF output would make it.
      std::vector<PlacedText> grey = page;
      for (PlacedText& item : grey) {
        const int level = qGray(item.Color.rgb());
        item.Color = QColor(level, level, level);
      }
      Paint(writer, grey);
    } else {
      Paint(writer, page);
    }
  }
  if (!file.commit()) throw ports::Error(ports::kDeviceError, file.errorString().toStdString());
}

void QtPrinter::EndDoc() {
  if (!pageBegun_) return;
  const std::vector<PlacedText> page = std::exchange(page_, {});
  EndPage();
  // A PDF writer of its own: its caller puts the bytes where they belong.
  if (writer_) {
    Paint(*writer_, page);
    return;
  }
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    WritePdf(page);
    return;
  }
  // The print dialog may have set a page layout of its own.
  printer_->setFullPage(true);
  Paint(*printer_, page);
  // Qt hands the job to CUPS as the painter ends and drops CUPS's answer: a
  // queue that refuses jobs would pass for a printed sheet.
  if (const std::string refused = cups::LastError(); !refused.empty()) {
    throw ports::Error(ports::kDeviceError, refused);
  }
}

void QtPrinter::Abort() noexcept { EndPage(); }

}  // namespace sovaki::platform
