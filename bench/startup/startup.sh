#!/usr/bin/env bash
# Start-up to a visible window, resident memory and private dirty memory
# (what a program writes of its own, whatever else runs), Sovaki beside a
# bare Qt window and two other desktop calendars, in one X server and one
# D-Bus session, runs alternating.
# Usage: bench/startup/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-15}
probe="$build/bench/time_to_window"

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-launch --exit-with-session "$0" "$@"
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
order=(sovaki bare-qt gsimplecal zenity)

# measure NAME MS: the probe's line for the program NAME, given MS to settle
measure() {
  local command
  case $1 in
    sovaki) command=("$build/app/sovaki") ;;
    bare-qt) command=("$build/bench/bare_qt_window") ;;
    gsimplecal) command=(gsimplecal) ;;
    zenity) command=(zenity --calendar) ;;
  esac
  "$probe" "$2" "${command[@]}"
}

# One warm-up each, so that the fonts and libraries are in the page cache.
for name in "${order[@]}"; do measure "$name" 200 >/dev/null; done

declare -A times memory dirty
for _ in $(seq 1 "$runs"); do
  for name in "${order[@]}"; do
    read -r ms kb dirtyKb < <(measure "$name" 500)
    times[$name]+="$ms "
    memory[$name]+="$kb "
    dirty[$name]+="$dirtyKb "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
minimum() { tr ' ' '\n' | grep -v '^$' | sort -n | head -n 1; }
maximum() { tr ' ' '\n' | grep -v '^$' | sort -n | tail -n 1; }

megabytes() { awk -v kb="$1" 'BEGIN { printf "%.2f", kb / 1024 }'; }

echo "| program | to a visible window, ms (min / median / max) | resident memory, MB (median) | private dirty, MB (median) |"
echo "|---|---|---|---|"
for name in "${order[@]}"; do
  t=${times[$name]}
  printf '| %s | %s / %s / %s | %s | %s |\n' "$name" \
    "$(echo "$t" | minimum)" "$(echo "$t" | median)" "$(echo "$t" | maximum)" \
    "$(megabytes "$(echo "${memory[$name]}" | median)")" \
    "$(megabytes "$(echo "${dirty[$name]}" | median)")"
done
