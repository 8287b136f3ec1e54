#!/usr/bin/env bash
# Builds the fuzz harnesses with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, whatever compiler builds the rest, and runs
# them side by side for SECONDS each (default 10). Fails when a harness does
# not build or finds a crash, a sanitizer report or a failed check; the input
# that did it is left in OUTDIR (default build-fuzz/), beside each harness's
# corpus, which later runs start from.
#
#   tests/fuzz/run.sh [SECONDS [OUTDIR]]
set -euo pipefail

seconds=${1:-10}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${2:-$root/build-fuzz}
# shellcheck disable=SC2054  # the sanitizers are one comma-separated word
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
  -I"$root")

# Harness and the one source of the program it needs.
harnesses=(layout_metrics_fuzzer get_key_value_fuzzer)
declare -A sources=(
  [layout_metrics_fuzzer]=mainwindow/layout_metrics.cpp
  [get_key_value_fuzzer]=about/sys_info.cpp
)

fuzz() {
  local name=$1
  clang++ "${flags[@]}" "$root/tests/fuzz/$name.cpp" "$root/${sources[$name]}" -o "$out/$name"
  mkdir -p "$out/$name.corpus"
  "$out/$name" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out/$name-" "$out/$name.corpus"
}

mkdir -p "$out"
pids=()
for name in "${harnesses[@]}"; do
  fuzz "$name" >"$out/$name.log" 2>&1 &
  pids+=("$!")
done

status=0
for i in "${!harnesses[@]}"; do
  name=${harnesses[$i]}
  if ! wait "${pids[$i]}"; then
    status=1
    echo "$name FAILED:"
    tail -n 40 "$out/$name.log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$name.log")
  echo "$name: ${runs:-no} runs in $seconds s, ${speed:-no} per second"
done
exit "$status"
