/*
 * Writes every call that changes or queries the printer to one text log, and keeps the current
 * face, size, colour and position so that each printed text can be stored with them. The dialog
 * and message box doubles append to a log they are given by reference, so one list can show the
 * order across all three. Failures are thrown as ports::Error, as set by the public fields.
 */
#include "recording_printer.h"

#include <sstream>

#include "ports/error.h"

namespace sovaki::printing {
namespace {

// Default stream formatting: true gives "=1", 2.5 gives "=2.5" and -1400 gives "=-1400".
std::string Entry(const std::string& name, double value) {
  std::ostringstream entry;
  entry << name << '=' << value;
  return entry.str();
}

}  // namespace

void PrintTo(const PrintedText& text, std::ostream* os) {
  *os << '"' << text.Text << "\" " << text.Face << ' ' << text.Size << "pt colour " << text.Color
      << " at (" << text.X << ", " << text.Y << ")" << (text.EndLine ? " ending its line" : "");
}

void RecordingPrinter::SetFontTransparent(bool transparent) {
  Log.push_back(Entry("FontTransparent", transparent));
}
void RecordingPrinter::SetPaperSize(int16_t paperSize) {
  Log.push_back(Entry("PaperSize", paperSize));
}
void RecordingPrinter::SetOrientation(int16_t orientation) {
  Log.push_back(Entry("Orientation", orientation));
}
void RecordingPrinter::SetForeColor(uint32_t color) {
  color_ = color;
  // Not through Entry, whose six significant digits would turn 16711680 into 1.67117e+07.
  Log.push_back("ForeColor=" + std::to_string(color));
}
void RecordingPrinter::SetFontName(const std::string& name) {
  face_ = name;
  Log.push_back("FontName=" + name);
}
void RecordingPrinter::SetFontSize(double points) {
  size_ = points;
  Log.push_back(Entry("FontSize", points));
}
void RecordingPrinter::SetScaleLeft(double twips) {
  scaleLeft_ = twips;
  Log.push_back(Entry("ScaleLeft", twips));
}
void RecordingPrinter::SetScaleTop(double twips) { Log.push_back(Entry("ScaleTop", twips)); }
void RecordingPrinter::SetCurrentX(double twips) {
  x_ = twips;
  Log.push_back(Entry("CurrentX", twips));
}
void RecordingPrinter::SetCurrentY(double twips) {
  y_ = twips;
  Log.push_back(Entry("CurrentY", twips));
}

void RecordingPrinter::Print(const std::string& text, bool endLine) {
  // Checked before anything is recorded, so a failing output leaves no trace: with FailAtOutput 2,
  // one output is kept. The sum is at least 1, so 0 never matches.
  if (static_cast<int>(Outputs.size()) + 1 == FailAtOutput) {
    throw ports::Error(ports::kDeviceError, "printer failed");
  }
  Log.push_back("Print(" + text + (endLine ? ";endLine)" : ")"));
  Outputs.push_back({text, face_, size_, color_, x_, y_, endLine});
  // The line height and text widths of a real face do not matter here.
  if (endLine) {
    x_ = scaleLeft_;
    // A point is 20 twips: a line at size 40 moves down by 800.
    y_ += size_ * 20;
  } else {
    x_ += 100;
  }
}

void RecordingPrinter::EndDoc() {
  // Logged before the throw, so a failed end still shows in the log.
  Log.push_back("EndDoc");
  if (FailAtEndDoc) throw ports::Error(ports::kDeviceError, "printer failed");
}

void RecordingPrinter::Abort() noexcept { Log.push_back("Abort"); }

int32_t RecordingPrinter::hDC() {
  Log.push_back("hDC");
  return kDeviceContext;
}

int32_t RecordingPrinter::GetDeviceCaps(int32_t hdc, int32_t index) {
  Log.push_back("GetDeviceCaps(" + std::to_string(hdc) + "," + std::to_string(index) + ")");
  return hdc == kDeviceContext && index == ports::kPhysicalOffsetY ? PhysicalOffsetY : 0;
}

void ScriptedPrintDialog::ShowPrinter(uint32_t flags) {
  log_.push_back("ShowPrinter(" + std::to_string(flags) + ")");
  if (Cancel) throw ports::Error(ports::kCancelError, "cancelled");
}

void LoggingMessageBox::Show(const std::string& text, const std::string& title) {
  log_.push_back("Message(" + title + "|" + text + ")");
}

}  // namespace sovaki::printing
