#!/usr/bin/env bash
# The instructions a program runs from its start until its window is shown
# and idle, under callgrind in an X server of its own: the counters are
# dumped three seconds after the window appears, and the program is then
# ended. Prints the count and leaves the profile (for callgrind_annotate) in
# OUTPUT_DIR. Counts repeat within 0.1 %, but now and then a run counts ten
# times as many: take the smallest of three.
# Usage: bench/startup/instructions.sh PROGRAM OUTPUT_DIR [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/window_wait.sh"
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
# Under valgrind the window takes many times as long to appear.
wait_for_shown_window 30 "$pid" --pid "$pid" >/dev/null
sleep 3
callgrind_control --dump=shown "$pid" >/dev/null 2>&1
sleep 1
kill "$pid"
wait "$pid" || true
# The dump made at the shown window, not the one written as the program ends.
grep -h '^summary:' "$out"/callgrind.out.*.1 | awk '{ print $2 }'
