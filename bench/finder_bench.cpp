// 日を探す on Qt's offscreen platform, over all 240 years of the table: one
// change of a condition to the list drawn anew (the query, the list's model
// and the repaint). Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>

#include "finder/find_days_dialog.h"

namespace {

// Argument 0: 大安 checked and unchecked in turn, between 14,615 days and
// all 87,659; 1: 祝日 in turn, between the 2,411 holidays and all days.
void BM_FindDaysDialog_AllYears(benchmark::State& state) {
  sovaki::FindDaysDialog dialog(nullptr, {2026, 12, 20});
  dialog.FromYear->setValue(sovaki::kFirstYear);
  dialog.FromMonth->setValue(1);
  dialog.ToYear->setValue(sovaki::kLastYear);
  dialog.ToMonth->setValue(12);
  dialog.show();
  QApplication::processEvents();
  QCheckBox* box = state.range(0) == 0 ? dialog.DayLabelBoxes[4] : dialog.HolidayBox;
  for (auto _ : state) {
    box->toggle();
    dialog.repaint();
  }
}
BENCHMARK(BM_FindDaysDialog_AllYears)
    ->ArgName("condition")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
