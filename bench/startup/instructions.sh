#!/usr/bin/env bash
# The instructions a program runs from its start until its window is shown
# and idle, under callgrind in an X server of its own: the counters are
# dumped three seconds after the window appears, and the program is then
# ended. Prints the count and leaves the profile (for callgrind_annotate) in
# OUTPUT_DIR. Counts repeat within 0.1 %, but now and then a run counts ten
# times as many: take the smallest of three.
# Usage: bench/startup/instructions.sh PROGRAM OUTPUT_DIR [ARGUMENT...]
set -euo pipefail
program=$(realpath "$1")
out=$2

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

shift 2
rm -rf "$out"
mkdir -p "$out"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out.%p" "$program" "$@" \
  2>"$out/valgrind.log" &
pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; kill "$pid"; exit 1; }
sleep 3
callgrind_control --dump=shown "$pid" >/dev/null 2>&1
sleep 1
kill "$pid"
wait "$pid" || true
# The dump made at the shown window, not the one written as the program ends.
grep -h '^summary:' "$out"/callgrind.out.*.1 | awk '{ print $2 }'
