#!/usr/bin/env bash
# Start-up to a mapped window and to its first painted frame, resident memory
# and private dirty memory (what a program writes of its own, whatever else
# runs), Sovaki beside a bare Qt window, the bare window showing Japanese
# text in the calendar's Japanese face, a bare window drawing the calendar's
# texts in its fonts (bare_calendar_window.cpp) and two other desktop
# calendars, in one X server and one D-Bus session, runs alternating. Each
# program's ratio to the bare window is the median of the ratios of the
# rounds, each round running every program once, so that a slow spell of the
# machine weighs on both sides of a ratio alike; Sovaki's ratios to the bare
# calendar window follow the table.
# Usage: bench/startup/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-21}
probe="$build/bench/time_to_window"

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  # A file just written stays dirty in the page cache until it is written
  # back, and its pages then count as private dirty memory of every process
  # that maps it: a binary just built would look hundreds of kB bigger than
  # the same binary written back. sync FILE returns once the file is on disk.
  sync "$build/app/sovaki" "$build/bench/bare_qt_window" "$build/bench/bare_calendar_window" \
    "$probe"
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-launch --exit-with-session "$0" "$@"
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
order=(sovaki bare-qt bare-qt-japanese bare-qt-calendar gsimplecal zenity)

# measure NAME MS: the probe's line for the program NAME, given MS to settle
measure() {
  local command
  case $1 in
    sovaki) command=("$build/app/sovaki") ;;
    bare-qt) command=("$build/bench/bare_qt_window") ;;
    bare-qt-japanese) command=("$build/bench/bare_qt_window" --japanese) ;;
    bare-qt-calendar) command=("$build/bench/bare_calendar_window") ;;
    gsimplecal) command=(gsimplecal) ;;
    zenity) command=(zenity --calendar) ;;
  esac
  "$probe" "$2" "${command[@]}"
}

# One warm-up each, so that the fonts and libraries are in the page cache.
for name in "${order[@]}"; do measure "$name" 200 >/dev/null; done

# quotient A B: A / B
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }

declare -A mapped painted memory dirty paintRatio dirtyRatio
calendarPaintRatio=""
calendarDirtyRatio=""
for _ in $(seq 1 "$runs"); do
  declare -A roundPainted=() roundDirty=()
  for name in "${order[@]}"; do
    read -r mapMs paintMs kb dirtyKb < <(measure "$name" 500)
    mapped[$name]+="$mapMs "
    painted[$name]+="$paintMs "
    memory[$name]+="$kb "
    dirty[$name]+="$dirtyKb "
    roundPainted[$name]=$paintMs
    roundDirty[$name]=$dirtyKb
  done
  for name in "${order[@]}"; do
    paintRatio[$name]+="$(quotient "${roundPainted[$name]}" "${roundPainted[bare-qt]}") "
    dirtyRatio[$name]+="$(quotient "${roundDirty[$name]}" "${roundDirty[bare-qt]}") "
  done
  calendarPaintRatio+="$(quotient "${roundPainted[sovaki]}" "${roundPainted[bare-qt-calendar]}") "
  calendarDirtyRatio+="$(quotient "${roundDirty[sovaki]}" "${roundDirty[bare-qt-calendar]}") "
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
minimum() { tr ' ' '\n' | grep -v '^$' | sort -g | head -n 1; }
maximum() { tr ' ' '\n' | grep -v '^$' | sort -g | tail -n 1; }
spread() { echo "$(echo "$1" | minimum) / $(echo "$1" | median) / $(echo "$1" | maximum)"; }

megabytes() { awk -v kb="$1" 'BEGIN { printf "%.2f", kb / 1024 }'; }
twoPlaces() { awk -v x="$1" 'BEGIN { printf "%.2f", x }'; }

echo "| program | to the map, ms (min / median / max) | to the first painted frame, ms (min / median / max) | resident memory, MB (median) | private dirty, MB (median) | first painted frame, × bare window (median of $runs rounds) | private dirty, × bare window (median of $runs rounds) |"
echo "|---|---|---|---|---|---|---|"
for name in "${order[@]}"; do
  printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$name" \
    "$(spread "${mapped[$name]}")" "$(spread "${painted[$name]}")" \
    "$(megabytes "$(echo "${memory[$name]}" | median)")" \
    "$(megabytes "$(echo "${dirty[$name]}" | median)")" \
    "$(twoPlaces "$(echo "${paintRatio[$name]}" | median)")" \
    "$(twoPlaces "$(echo "${dirtyRatio[$name]}" | median)")"
done
echo
printf 'Sovaki against bare-qt-calendar (median of %s rounds): first painted frame %s×, private dirty %s×\n' \
  "$runs" "$(twoPlaces "$(echo "$calendarPaintRatio" | median)")" \
  "$(twoPlaces "$(echo "$calendarDirtyRatio" | median)")"
