// Our font dialog on Qt's offscreen platform: the face list alone (each
// family's face opened to read its outline format and coverage) and the
// whole dialog as a menu command makes it, faces included.
#include <benchmark/benchmark.h>

#include "platform/qt/dialog_faces.h"
#include "platform/qt/qt_font_dialog.h"

namespace {

using namespace sovaki;

// Registered first, so that it runs first: the one listing a run pays for
// in full, while no face has been opened yet.
void BM_DialogFacesFirstInProcess(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::DialogFaces());
}
BENCHMARK(BM_DialogFacesFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every later listing, with the faces already open.
void BM_DialogFaces(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::DialogFaces());
}
BENCHMARK(BM_DialogFaces)->Unit(benchmark::kMillisecond);

void BM_MakeFontDialog(benchmark::State& state) {
  for (auto _ : state) {
    const platform::FontChooser chooser(nullptr, {"Arial", 17, false, false}, 17, 17);
    benchmark::DoNotOptimize(&chooser);
  }
}
BENCHMARK(BM_MakeFontDialog)->Unit(benchmark::kMillisecond);

}  // namespace
