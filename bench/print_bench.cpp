// One year sheet printed through the Qt printer to a PDF file, from the
// dialog's return to the file written.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "platform/qt/qt_printer.h"
#include "ports/message_box.h"
#include "ports/print_dialog.h"
#include "printing/year_sheet.h"

namespace {

class AcceptingDialog final : public sovaki::ports::PrintDialog {
 public:
  void ShowPrinter(uint32_t) override {}
};

// A failed print would measure the message, not the sheet.
class FailingMessageBox final : public sovaki::ports::MessageBox {
 public:
  explicit FailingMessageBox(benchmark::State& state) : state_(state) {}
  void Show(const std::string& text, const std::string&) override {
    state_.SkipWithError(text.c_str());
  }

 private:
  benchmark::State& state_;
};

// Arguments: the weekday mode (mode 2 prints the most texts), and 1 with
// holidays red, 0 without.
void BM_YearSheetToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath("sheet.pdf");
  sovaki::platform::QtPrinter printer;
  printer.Device().setOutputFileName(file);
  AcceptingDialog dialog;
  FailingMessageBox messageBox(state);
  const auto mode = static_cast<int16_t>(state.range(0));
  const bool holidays = state.range(1) == 1;
  for (auto _ : state) {
    sovaki::printing::PrintYearSheet(dialog, printer, messageBox, 2024, {mode, holidays});
  }
  state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_YearSheetToPdf)
    ->ArgNames({"mode", "holidays"})
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
