#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints Sovaki's figures as one
# Markdown table, start-up and memory beside a bare Qt window, gsimplecal and
# zenity.
# Usage: bench/report.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

bash scripts/install-deps.sh --test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOVAKI_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target sovaki time_to_window bare_qt_window bare_calendar_window \
  sovaki_bench_window sovaki_bench_print sovaki_bench_calendar sovaki_bench_finder >/dev/null

# median_of BENCHMARK_BINARY FILTER [COUNTER]: the median over ten
# repetitions of a Google Benchmark's time in nanoseconds, or of one of its
# counters as it stands.
median_of() {
  "$1" --benchmark_filter="$2" --benchmark_repetitions=10 --benchmark_format=csv \
    --benchmark_report_aggregates_only=true 2>/dev/null | tr -d '"' |
    awk -F, -v counter="${3:-}" '
      NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
      /_median,/ {
        if (counter != "") { print $column[counter]; exit }
        unit = $column["time_unit"]; t = $column["real_time"]
        scale = unit == "ms" ? 1e6 : unit == "us" ? 1e3 : unit == "s" ? 1e9 : 1
        print t * scale; exit
      }'
}

export QT_QPA_PLATFORM=offscreen
nav=$(median_of "$build/bench/sovaki_bench_window" 'BM_NavigationStep/holidays:0')
nav_holidays=$(median_of "$build/bench/sovaki_bench_window" 'BM_NavigationStep/holidays:1')
layout=$(median_of "$build/bench/sovaki_bench_window" 'BM_LayoutPass$')
sheet=$(median_of "$build/bench/sovaki_bench_print" 'BM_YearSheetToPdf/mode:2/holidays:0')
sheet_bytes=$(median_of "$build/bench/sovaki_bench_print" 'BM_YearSheetToPdf/mode:2/holidays:0' pdf_bytes)
sheet_holidays=$(median_of "$build/bench/sovaki_bench_print" 'BM_YearSheetToPdf/mode:2/holidays:1')
grid0=$(median_of "$build/bench/sovaki_bench_calendar" 'mode:0' per_month)
grid1=$(median_of "$build/bench/sovaki_bench_calendar" 'mode:1' per_month)
holidays=$(median_of "$build/bench/sovaki_bench_calendar" BM_ComputeHolidays_AllYears)
almanac=$(median_of "$build/bench/sovaki_bench_calendar" 'BM_AlmanacNotes_AllDays$')
almanac_days=$(median_of "$build/bench/sovaki_bench_calendar" BM_AlmanacNotes_AllDaysOneByOne)
almanac_month=$(median_of "$build/bench/sovaki_bench_calendar" 'BM_AlmanacNotes_AllDays$' per_month)
find_all=$(median_of "$build/bench/sovaki_bench_calendar" 'BM_FindDays_AllYears/query:0')
find_daian=$(median_of "$build/bench/sovaki_bench_calendar" 'BM_FindDays_AllYears/query:1')
find_dialog=$(median_of "$build/bench/sovaki_bench_finder" 'BM_FindDaysDialog_AllYears/condition:0')
unset QT_QPA_PLATFORM
resize=$(xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  bash -c "$(declare -f median_of); median_of '$build/bench/sovaki_bench_window' BM_LayoutPassWithRepaint")

# Start-up beside the other programs, from the start-up script's table:
# | program | map ms min/median/max | painted ms min/median/max | resident MB |
# private dirty MB | painted × bare | private dirty × bare |
rounds=21
startup=$(bash bench/startup/startup.sh "$build" "$rounds")
# cell PROGRAM COLUMN: 1 the median to the map, 2 to the first painted frame,
# 3 resident, 4 private dirty, 5 and 6 the ratios to the bare window
cell() {
  awk -F'|' -v program="$1" -v column="$2" '
    $2 ~ "^ *" program " *$" {
      value = $(column + 2)
      if (column <= 2) { split(value, t, "/"); value = t[2] }
      gsub(/ /, "", value); print value
    }' <<<"$startup"
}
# calendar_ratio WHAT: Sovaki's ratio to the bare calendar window, from the
# line under the table ("first painted frame" or "private dirty").
calendar_ratio() {
  sed -nE "s/^Sovaki against bare-qt-calendar .*$1 ([0-9.]+)×.*/\1/p" <<<"$startup"
}
# ratio A B: A / B to two places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v ns="$1" 'BEGIN { printf "%.2f", ns / 1e6 }'; }

echo "| figure | Sovaki | bare Qt 6 window | gsimplecal | zenity --calendar | goal |"
echo "|---|---|---|---|---|---|"
printf '| start-up to the first painted frame (median of %s alternating rounds, Xvfb) | %s ms (%s× bare Qt) | %s ms | %s ms | %s ms | ≤ 1.05× the bare Qt window |\n' \
  "$rounds" "$(cell sovaki 2)" "$(cell sovaki 5)" "$(cell bare-qt 2)" "$(cell gsimplecal 2)" \
  "$(cell zenity 2)"
printf '| start-up to the mapped window (the same runs) | %s ms | %s ms | %s ms | %s ms | |\n' \
  "$(cell sovaki 1)" "$(cell bare-qt 1)" "$(cell gsimplecal 1)" "$(cell zenity 1)"
printf '| resident memory once shown (median; moves with what else runs) | %s MB | %s MB | %s MB | %s MB | |\n' \
  "$(cell sovaki 3)" "$(cell bare-qt 3)" "$(cell gsimplecal 3)" "$(cell zenity 3)"
printf '| private dirty memory once shown (median) | %s MB (%s× bare Qt, %s× gsimplecal) | %s MB | %s MB | %s MB | ≤ 1.05× the bare Qt window, ≤ 0.8× gsimplecal |\n' \
  "$(cell sovaki 4)" "$(cell sovaki 6)" "$(ratio "$(cell sovaki 4)" "$(cell gsimplecal 4)")" \
  "$(cell bare-qt 4)" "$(cell gsimplecal 4)" "$(cell zenity 4)"
printf "| Sovaki against a bare window drawing the calendar's texts in its fonts (\`bare_calendar_window\`, the same runs as the first rows) | first painted frame %s×, private dirty %s× | | | | |\n" \
  "$(calendar_ratio "first painted frame")" "$(calendar_ratio "private dirty")"
printf '| one navigation step (offscreen, with repaint) | %s ms | | | | ≤ 1 ms |\n' "$(ms "$nav")"
printf '| the same with holidays shown | %s ms | | | | within noise of the step |\n' \
  "$(ms "$nav_holidays")"
printf '| one layout pass (offscreen) | %s ms | | | | ≤ 1 ms |\n' "$(ms "$layout")"
printf '| a resize with its repaint (Xvfb) | %s ms | | | | ≤ 16 ms |\n' "$(ms "$resize")"
printf '| one year sheet to PDF (English names) | %s ms, %s kB | | | | ≤ 100 ms |\n' "$(ms "$sheet")" \
  "$(awk -v b="$sheet_bytes" 'BEGIN { printf "%.1f", b / 1000 }')"
printf '| the same with holidays red | %s ms | | | | within noise of the sheet |\n' \
  "$(ms "$sheet_holidays")"
printf '| ComputeMonthGrid per month, names hidden / shown | %s / %s ns | | | | ≤ 300 ns |\n' \
  "$(awk -v s="$grid0" 'BEGIN { printf "%.0f", s * 1e9 }')" \
  "$(awk -v s="$grid1" 'BEGIN { printf "%.0f", s * 1e9 }')"
printf '| the holidays of 1948..2099 computed from the rules | %s ms | | | | < 1 ms |\n' \
  "$(ms "$holidays")"
printf '| the almanac notes of every day 1860..2099, by month / day by day | %s / %s ms | | | | < 50 ms |\n' \
  "$(ms "$almanac")" "$(ms "$almanac_days")"
printf '| the almanac notes of one month | %s µs | | | | < 100 µs |\n' \
  "$(awk -v s="$almanac_month" 'BEGIN { printf "%.1f", s * 1e6 }')"
printf '| the days found over 1860..2099, no condition / 大安 on 土, 日 or 祝 | %s / %s ms | | | | < 50 ms |\n' \
  "$(ms "$find_all")" "$(ms "$find_daian")"
printf '| 日を探す over 1860..2099: a condition changed to the list redrawn (offscreen) | %s ms | | | | < 50 ms |\n' \
  "$(ms "$find_dialog")"

# sovaki-cal beside cal and the window's start-up, as a table of its own.
echo
bash bench/cli/cli.sh "$build"
