// The printer on a QPrinter (a print queue, or a PDF file through the print
// dialog), or straight on a PDF writer without any print system.
//
// The page is collected and drawn on the QPrinter only at EndDoc. Once a
// QPainter has begun on a QPrinter the job can no longer be withdrawn (the
// PDF engine cannot abort, and CUPS is handed the job when the painter
// ends), yet a run that fails part-way must send nothing to the printer.
#pragma once

#include <QColor>
#include <QFont>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPointF>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "ports/printer.h"
#include "toolkit/qt_font.h"

namespace sovaki::platform {

class QtPrinter final : public ports::Printer {
 public:
  QtPrinter();
  // A PDF written to `pdf`, which must stay open for the printer's life,
  // without asking the print system for its printers: all a program needs
  // that only writes a file, and quicker to make.
  QtPrinter(QIODevice& pdf, const QString& title);

  // For the print dialog, and for choosing an output file directly; only on
  // the printer made without a device.
  QPrinter& Device() { return *printer_; }

  void SetFontTransparent(bool transparent) override { transparent_ = transparent; }
  void SetPaperSize(int16_t paperSize) override;
  void SetOrientation(int16_t orientation) override;
  void SetForeColor(uint32_t color) override { foreColor_ = color; }
  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override;
  void SetScaleLeft(double twips) override { scaleLeft_ = twips; }
  void SetScaleTop(double twips) override { scaleTop_ = twips; }
  double CurrentX() const override { return currentX_; }
  double CurrentY() const override { return currentY_; }
  void SetCurrentX(double twips) override { currentX_ = twips; }
  void SetCurrentY(double twips) override { currentY_ = twips; }
  void Print(const std::string& text, bool endLine) override;
  void EndDoc() override;
  void Abort() noexcept override;
  int32_t hDC() override { return kDeviceContext; }
  double TwipsPerPixelY() const override;
  int32_t GetDeviceCaps(int32_t hdc, int32_t index) override;

 private:
  // Qt has no device contexts; the printer answers to this one handle.
  static constexpr int32_t kDeviceContext = 1;

  struct PlacedText {
    QPointF Baseline;  // device pixels from the paper's top-left corner
    QFont Font;
    QColor Color;
    bool Opaque;
    QString Text;
  };

  // The printable area in device pixels from the paper's top-left corner:
  // the page within the smallest margins the device allows.
  QRect PrintableArea() const;
  void CheckNoPageBegun(const char* what) const;
  void EndPage();
  static void Paint(QPaintDevice& device, const std::vector<PlacedText>& page);
  void WritePdf(const std::vector<PlacedText>& page);

  // The paper the page is measured and laid out on.
  QPagedPaintDevice& Paper() const;
  double Resolution() const;

  std::unique_ptr<QPrinter> printer_;  // one of the two
  std::unique_ptr<QPdfWriter> writer_;
  ports::Font font_;
  QFont qfont_;
  uint32_t foreColor_ = 0;
  bool transparent_ = true;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double currentX_ = 0;
  double currentY_ = 0;
  bool pageBegun_ = false;
  QRect printable_;  // fixed when the page begins
  std::vector<PlacedText> page_;
};

}  // namespace sovaki::platform
