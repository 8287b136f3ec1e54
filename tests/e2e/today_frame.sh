#!/usr/bin/env bash
# Today's frame in the real window goes round today's number and, when the
# weekday names are shown, its name, without its line crossing either: at
# the size the window opens with and at 1000 x 800, in all three modes.
# Today is a Sunday, so the two texts are the only red in their column.
# Usage (inside an X server): today_frame.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# box_of PNG COLOUR FUZZ [CROP]: "WIDTH HEIGHT LEFT TOP" of the pixels of
# that colour, give or take FUZZ (within CROP, and counted from its corner).
box_of() {
  # A white border, so that the box is of the colour, never of the white
  # around it, whatever colour the corner has.
  convert "$1" ${4:+-crop "$4" +repage} -fuzz "$3" -fill white +opaque "$2" \
    -bordercolor white -border 1 -format '%@\n' info: |
    awk -F'[x+]' '{ print $1, $2, $3 - 1, $4 - 1 }'
}

# check_frame PNG: the frame's line lies outside the red texts' box.
check_frame() {
  local fw fh fx fy line rw rh rx ry height
  read -r fw fh fx fy < <(box_of "$1" '#000080' 5%)
  if [ "$fw" -le 10 ] || [ "$fh" -le 10 ]; then fail "no frame in $1"; fi
  # The line's width: the navy run at the left edge, halfway down.
  read -r line _ _ _ < <(box_of "$1" '#000080' 5% "$((fw / 2))x1+$fx+$((fy + fh / 2))")
  height=$(identify -format '%h' "$1")
  # Red blended into the background at the glyphs' edges counts; black and
  # navy do not.
  read -r rw rh rx ry < <(box_of "$1" '#FF0000' 45% "${fw}x$height+$fx+0")
  if [ "$rw" -le 0 ] || [ "$rh" -le 0 ]; then fail "no red text in the frame's column in $1"; fi
  rx=$((rx + fx))
  echo "$1: frame ${fw}x$fh+$fx+$fy, line $line, texts ${rw}x$rh+$rx+$ry"
  if [ "$rx" -lt $((fx + line)) ] || [ $((rx + rw)) -gt $((fx + fw - line)) ] ||
    [ "$ry" -lt $((fy + line)) ] || [ $((ry + rh)) -gt $((fy + fh - line)) ]; then
    fail "the frame's line meets today's texts in $1"
  fi
}

start_sovaki "$at_time" "2026-12-20 12:00:00" "$bin"
for size in opened 1000x800; do
  if [ "$size" != opened ]; then
    xdotool windowsize --sync "$SOVAKI_WINDOW" "${size%x*}" "${size#*x}" || true
    sleep 0.5
  fi
  for mode in n j e; do
    focus_sovaki
    send_keys "ctrl+$mode"
    sleep 0.3
    screenshot "$out/$size-$mode.png"
    check_frame "$out/$size-$mode.png"
  done
done

quit_sovaki
echo "today's frame: ok"
