#!/usr/bin/env bash
# Two builds of Sovaki side by side with the bare Qt window: each round
# starts the first build's program, the second's and the bare window once,
# in one X server and one D-Bus session, and the medians are taken over the
# rounds, of each figure and of each round's ratios, so that a slow spell of
# the machine weighs on both sides of a ratio alike. The bare window and the
# probe come from the second build.
# Usage: bench/startup/compare.sh BUILD_BEFORE BUILD_AFTER [ROUNDS]
set -euo pipefail
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
rounds=${3:-31}
probe="$after/bench/time_to_window"
programs=("$before/app/sovaki" "$after/app/sovaki" "$after/bench/bare_qt_window")

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  # Dirty page-cache pages of a file just built count as private dirty
  # memory of the process that maps it (see startup.sh).
  sync "${programs[@]}" "$probe"
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-launch --exit-with-session "$0" "$@"
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
for program in "${programs[@]}"; do "$probe" 200 "$program" >/dev/null; done
# One line a round: map ms, painted ms, resident kB, private dirty kB of each
# program in turn.
for _ in $(seq 1 "$rounds"); do
  line=""
  for program in "${programs[@]}"; do line+="$("$probe" 500 "$program") "; done
  echo "$line"
done | awk '
  function median(list, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
      t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
    }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
  }
  { for (f = 1; f <= 12; f++) value[NR, f] = $f }
  END {
    split("to the map (ms)|to the first painted frame (ms)|resident (kB)|private dirty (kB)", name, "|")
    print "| figure | before | after | bare window | before × bare | after × bare | after × before |"
    print "|---|---|---|---|---|---|---|"
    for (f = 1; f <= 4; f++) {
      for (r = 1; r <= NR; r++) {
        b[r] = value[r, f]; a[r] = value[r, f + 4]; q[r] = value[r, f + 8]
        bq[r] = b[r] / q[r]; aq[r] = a[r] / q[r]; ab[r] = a[r] / b[r]
      }
      printf "| %s | %g | %g | %g | %.3f | %.3f | %.3f |\n", name[f], median(b, NR), median(a, NR),
        median(q, NR), median(bq, NR), median(aq, NR), median(ab, NR)
    }
  }'
