// ComputeMonthGrid over all 2880 months of the table, reported per month.
// Goal: at most 300 ns per month. And the holidays of all years.
#include <benchmark/benchmark.h>

#include "calendar/calendar.h"
#include "calendar/holiday_rules.h"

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

// The holidays of every year 1948..2099 computed from the rules, as the
// library computes them once; goal: under 1 ms for all of them.
void BM_ComputeHolidays_AllYears(benchmark::State& state) {
  for (auto _ : state) {
    for (int16_t year = sovaki::detail::kFirstHolidayYear; year <= sovaki::detail::kLastHolidayYear;
         ++year) {
      int16_t y = year;
      benchmark::DoNotOptimize(y);  // so that the compiler cannot fold the year away
      sovaki::detail::YearHolidays holidays = sovaki::detail::ComputeYearHolidays(y);
      benchmark::DoNotOptimize(holidays);
    }
  }
}
BENCHMARK(BM_ComputeHolidays_AllYears)->Unit(benchmark::kMicrosecond);

}  // namespace
