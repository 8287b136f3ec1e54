// The main window on Qt's offscreen platform: one navigation step (the
// command, the enabled states, the month display and the repaint) and one
// layout pass over every control.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "mainwindow/frm_sovaki.h"
#include "platform/qt/qt_file_system.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_program_starter.h"
#include "platform/system_registry.h"
#include "toolkit/twips.h"

namespace {

using namespace sovaki;

class FixedClock final : public ports::Clock {
 public:
  CivilDate Today() const override { return {2024, 5, 15}; }
};

class NoFontDialog final : public ports::FontDialog {
 public:
  ports::Font ShowFont(const ports::Font& initial, int16_t, int16_t, uint32_t) override {
    return initial;
  }
};

class NoColorDialog final : public ports::ColorDialog {
 public:
  uint32_t ShowColor(uint32_t initial, uint32_t) override { return initial; }
};

struct Window {
  FixedClock clock;
  NoFontDialog fonts;
  NoColorDialog colors;
  std::unique_ptr<ports::Registry> registry = platform::CreateSystemRegistry();
  platform::QtFileSystem files;
  platform::QtProgramStarter starter;
  platform::QtMessageBox messages{nullptr};
  SysInfoServices sysInfo{*registry, files, starter, messages};
  frmSovaki form{{clock, fonts, colors, [](int16_t, const ViewOptions&) {}, sysInfo}};
  Window() {
    form.Show();
    QApplication::processEvents();
  }
};

// Argument: 1 with holidays shown red, 0 without.
void BM_NavigationStep(benchmark::State& state) {
  Window w;
  if (state.range(0) == 1) w.form.mnuSyukuzitu->Action().trigger();
  bool forward = true;
  for (auto _ : state) {
    (forward ? w.form.cmdYokugetu : w.form.cmdZengetu)->click();
    w.form.repaint();
    forward = !forward;
  }
}
BENCHMARK(BM_NavigationStep)->ArgName("holidays")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Resizes the window between two sizes in turn, so that every pass changes
// every control; with `repaint`, the window is also drawn after each.
void ResizeInTurn(benchmark::State& state, bool repaint) {
  Window w;
  const int menu = w.form.height() - toolkit::TwipsToPixelsY(w.form.ScaleHeight());
  bool large = true;
  for (auto _ : state) {
    w.form.resize(large ? 600 : 252, (large ? 600 : 278) + menu);
    if (repaint) w.form.repaint();
    large = !large;
  }
}

void BM_LayoutPassWithRepaint(benchmark::State& state) { ResizeInTurn(state, true); }
BENCHMARK(BM_LayoutPassWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass(benchmark::State& state) { ResizeInTurn(state, false); }
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace
