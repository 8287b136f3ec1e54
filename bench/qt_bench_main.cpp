// The main of the benchmarks that need Qt: the application object with the
// program's own face mapping, on the offscreen platform unless another is
// asked for, so that the figures need no screen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/font_setup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  sovaki::platform::InstallFontSubstitutions();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
