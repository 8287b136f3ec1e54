// Test doubles of the printer and the print dialog: the printer keeps every
// setting and query in order and every text with the face, size, colour
// and place it went to; both can be told to fail.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ports/message_box.h"
#include "ports/print_dialog.h"
#include "ports/printer.h"

namespace sovaki::printing {

struct PrintedText {
  std::string Text;
  std::string Face;
  double Size = 0;
  uint32_t Color = 0;
  double X = 0;
  double Y = 0;
  bool EndLine = false;

  bool operator==(const PrintedText&) const = default;
};

void PrintTo(const PrintedText& text, std::ostream* os);

class RecordingPrinter final : public ports::Printer {
 public:
  static constexpr int32_t kDeviceContext = 7;

  // What the printer reports.
  int32_t PhysicalOffsetY = 0;
  double TwipsPerPixel = 1.2;
  // The output (1-based) that throws Error(kDeviceError) instead; 0 for none.
  int FailAtOutput = 0;
  bool FailAtEndDoc = false;

  // "PaperSize=9", "Print(text;endLine)", "hDC", "EndDoc", ... in order.
  std::vector<std::string> Log;
  std::vector<PrintedText> Outputs;

  void SetFontTransparent(bool transparent) override;
  void SetPaperSize(int16_t paperSize) override;
  void SetOrientation(int16_t orientation) override;
  void SetForeColor(uint32_t color) override;
  void SetFontName(const std::string& name) override;
  void SetFontSize(double points) override;
  void SetScaleLeft(double twips) override;
  void SetScaleTop(double twips) override;
  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double twips) override;
  void SetCurrentY(double twips) override;
  void Print(const std::string& text, bool endLine) override;
  void EndDoc() override;
  void Abort() noexcept override;
  int32_t hDC() override;
  double TwipsPerPixelY() const override { return TwipsPerPixel; }
  int32_t GetDeviceCaps(int32_t hdc, int32_t index) override;

 private:
  std::string face_;
  double size_ = 9;
  uint32_t color_ = 0;
  double scaleLeft_ = 0;
  double x_ = 0;
  double y_ = 0;
};

class ScriptedPrintDialog final : public ports::PrintDialog {
 public:
  // The log the dialog writes "ShowPrinter(flags)" to: the printer's, to see
  // the dialog in order among the settings.
  explicit ScriptedPrintDialog(std::vector<std::string>& log) : log_(log) {}

  bool Cancel = false;

  void ShowPrinter(uint32_t flags) override;

 private:
  std::vector<std::string>& log_;
};

// Writes "Message(title|text)" to the printer's log for each message, to see
// it in order after the document's end or abort.
class LoggingMessageBox final : public ports::MessageBox {
 public:
  explicit LoggingMessageBox(std::vector<std::string>& log) : log_(log) {}

  void Show(const std::string& text, const std::string& title) override;

 private:
  std::vector<std::string>& log_;
};

}  // namespace sovaki::printing
