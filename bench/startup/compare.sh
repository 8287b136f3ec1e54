#!/usr/bin/env bash
# Two builds of Sovaki side by side with the bare Qt window, so that a change
# is measured against what it changes: each round starts the window of
# BEFORE, the window of AFTER and the bare window once, in one X server and
# one D-Bus session, the two Sovaki builds taking turns to go first. Prints,
# for each of the three, the median time to the first painted frame and
# private dirty memory, and the medians of the rounds' ratios to the bare
# window.
# Usage: bench/startup/compare.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [RUNS]
set -euo pipefail
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
runs=${3:-21}
probe="$after/bench/time_to_window"
bare="$after/bench/bare_qt_window"

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  # Binaries just built count their unwritten pages as private dirty
  # memory (startup.sh says more).
  sync "$before/app/sovaki" "$after/app/sovaki" "$bare" "$probe"
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-launch --exit-with-session "$0" "$@"
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
names=(before after bare-qt)
declare -A command=([before]="$before/app/sovaki" [after]="$after/app/sovaki" [bare-qt]="$bare")

for name in "${names[@]}"; do "$probe" 200 "${command[$name]}" >/dev/null; done

declare -A painted dirty paintRatio dirtyRatio
for round in $(seq 1 "$runs"); do
  declare -A roundPainted=() roundDirty=()
  order=(before after bare-qt)
  [ $((round % 2)) = 0 ] && order=(after before bare-qt)
  for name in "${order[@]}"; do
    read -r _ paintMs _ dirtyKb < <("$probe" 500 "${command[$name]}")
    painted[$name]+="$paintMs "
    dirty[$name]+="$dirtyKb "
    roundPainted[$name]=$paintMs
    roundDirty[$name]=$dirtyKb
  done
  for name in "${names[@]}"; do
    paintRatio[$name]+="$(awk -v a="${roundPainted[$name]}" -v b="${roundPainted[bare-qt]}" 'BEGIN { print a / b }') "
    dirtyRatio[$name]+="$(awk -v a="${roundDirty[$name]}" -v b="${roundDirty[bare-qt]}" 'BEGIN { print a / b }') "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

echo "| build | first painted frame, ms (median) | private dirty, kB (median) | painted, × bare (median of $runs rounds) | private dirty, × bare (median of $runs rounds) |"
echo "|---|---|---|---|---|"
for name in "${names[@]}"; do
  printf '| %s | %s | %s | %.3f | %.3f |\n' "$name" \
    "$(echo "${painted[$name]}" | median)" "$(echo "${dirty[$name]}" | median)" \
    "$(echo "${paintRatio[$name]}" | median)" "$(echo "${dirtyRatio[$name]}" | median)"
done
