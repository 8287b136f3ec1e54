#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints Sovaki's figures as one
# Markdown table, start-up beside a bare Qt window, gsimplecal and zenity.
# Usage: bench/report.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target sovaki time_to_window bare_qt_window sovaki_bench_window \
  sovaki_bench_print sovaki_bench_calendar >/dev/null

# median_of BENCHMARK_BINARY FILTER COLUMN: the median of a Google Benchmark
# figure over ten repetitions (COLUMN: real_time or a counter's name).
median_of() {
  "$1" --benchmark_filter="$2" --benchmark_repetitions=10 --benchmark_format=csv \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -F, -v column="$3" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) c = i }
                            /_median"/ { print $c; exit }'
}

export QT_QPA_PLATFORM=offscreen
nav=$(median_of "$build/bench/sovaki_bench_window" BM_NavigationStep real_time)
layout=$(median_of "$build/bench/sovaki_bench_window" 'BM_LayoutPass$' real_time)
sheet=$(median_of "$build/bench/sovaki_bench_print" 'BM_YearSheetToPdf/2' real_time)
sheet_bytes=$(median_of "$build/bench/sovaki_bench_print" 'BM_YearSheetToPdf/2' pdf_bytes)
grid=$(median_of "$build/bench/sovaki_bench_calendar" 'mode:1' per_month)
unset QT_QPA_PLATFORM
resize=$(xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  bash -c "$(declare -f median_of); median_of '$build/bench/sovaki_bench_window' BM_LayoutPassWithRepaint real_time")

echo "| figure | Sovaki | goal |"
echo "|---|---|---|"
printf '| one navigation step (offscreen, with repaint) | %.2f ms | ≤ 1 ms |\n' "$(echo "$nav / 1000" | bc -l)"
printf '| one layout pass (offscreen) | %.2f ms | ≤ 1 ms |\n' "$(echo "$layout / 1000" | bc -l)"
printf '| a resize with its repaint (Xvfb) | %.2f ms | ≤ 16 ms |\n' "$(echo "$resize / 1000" | bc -l)"
printf '| one year sheet to PDF (English names) | %.1f ms, %.1f kB | ≤ 100 ms |\n' \
  "$(echo "$sheet / 1000000" | bc -l)" "$(echo "$sheet_bytes / 1000" | bc -l)"
printf '| ComputeMonthGrid per month (Japanese names) | %.0f ns | ≤ 300 ns |\n' "$grid"
echo
bash bench/startup/startup.sh "$build" 15
