// ComputeMonthGrid over all 2880 months of the table, reported per month.
// Goal: at most 300 ns per month.
#include <benchmark/benchmark.h>

#include "calendar/calendar.h"

namespace {

void BM_ComputeMonthGrid_AllMonths(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int year = sovaki::kFirstYear; year <= sovaki::kLastYear; ++year) {
      for (int month = 1; month <= 12; ++month) {
        sovaki::MonthGrid grid = sovaki::ComputeMonthGrid(year, month, mode);
        benchmark::DoNotOptimize(grid);
      }
    }
  }
  const auto months = static_cast<int64_t>(state.iterations()) * sovaki::kYearCount * 12;
  state.SetItemsProcessed(months);
  // Seconds per month, shown in the time unit of the run.
  state.counters["per_month"] = benchmark::Counter(
      static_cast<double>(months), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComputeMonthGrid_AllMonths)->ArgName("mode")->DenseRange(0, 2);

}  // namespace
