// ComputeMonthGrid over all 2880 months of the table, reported per month.
// Goal: at most 300 ns per month. The holidays of all years, the almanac
// notes of all days and of one month, and the day query over all 240 years.
#include <benchmark/benchmark.h>

#include <chrono>

#include "calendar/almanac.h"
#include "calendar/calendar.h"
#include "calendar/find_days.h"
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

// The almanac notes of every day 1860..2099, a month at a time; goal: under
// 50 ms for all of them, and under 0.1 ms for one month (per_month).
void BM_AlmanacNotes_AllDays(benchmark::State& state) {
  for (auto _ : state) {
    for (int year = sovaki::kFirstYear; year <= sovaki::kLastYear; ++year) {
      for (int month = 1; month <= 12; ++month) {
        sovaki::MonthNotes notes = sovaki::NotesOfMonth(year, month);
        benchmark::DoNotOptimize(notes);
      }
    }
  }
  const auto months = static_cast<int64_t>(state.iterations()) * sovaki::kYearCount * 12;
  state.counters["per_month"] = benchmark::Counter(
      static_cast<double>(months), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AlmanacNotes_AllDays)->Unit(benchmark::kMillisecond);

// The same one day at a time, as a caller that asks for single days would.
void BM_AlmanacNotes_AllDaysOneByOne(benchmark::State& state) {
  using namespace std::chrono;
  for (auto _ : state) {
    for (sys_days d = 1860y / January / 1; d <= sys_days{2099y / December / 31}; d += days{1}) {
      const year_month_day date{d};
      sovaki::AlmanacNotes notes =
          sovaki::NotesOf({static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                           static_cast<int>(unsigned{date.day()})});
      benchmark::DoNotOptimize(notes);
    }
  }
}
BENCHMARK(BM_AlmanacNotes_AllDaysOneByOne)->Unit(benchmark::kMillisecond);

// The days of a query over all 240 years, 1860-01..2099-12; goal: under
// 50 ms. Argument 0: no condition (every day, 87,659 of them); 1: 大安 on
// 土, 日 or 祝; 2: 一粒万倍日 and 天赦日 together, not on 仏滅.
void BM_FindDays_AllYears(benchmark::State& state) {
  sovaki::DayQuery query;
  if (state.range(0) == 1) {
    query.DayLabels[4] = true;
    query.Weekdays[0] = query.Weekdays[6] = true;
    query.Holidays = true;
  } else if (state.range(0) == 2) {
    for (int label = 0; label < 6; ++label) query.DayLabels[label] = label != 3;
    query.MustHold = {sovaki::Senjitsu::Ichiryumanbai, sovaki::Senjitsu::Tensha};
  }
  std::size_t found = 0;
  for (auto _ : state) {
    std::vector<sovaki::CivilDate> days = sovaki::FindDays(query);
    found = days.size();
    benchmark::DoNotOptimize(days);
  }
  state.counters["days"] = static_cast<double>(found);
}
BENCHMARK(BM_FindDays_AllYears)->ArgName("query")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
