#!/usr/bin/env bash
# Hover texts in the real window: resting the pointer on a day shows its
# tooltip beside the pointer, another day shows another, and an empty cell
# none.
# Usage (inside an X server): hover.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

start_sovaki "$at_time" "2026-12-20 12:00:00" "$bin"
eval "$(xdotool getwindowgeometry --shell "$SOVAKI_WINDOW")"
# The program's own process, and its windows before any tooltip.
pid=$(xdotool getwindowpid "$SOVAKI_WINDOW")
main=$(xdotool search --onlyvisible --pid "$pid")

# rest_on X Y: the pointer comes to rest at X, Y of the window.
rest_on() {
  xdotool mousemove --sync $((X + $1 - 3)) $((Y + $2))
  sleep 0.2
  xdotool mousemove --sync $((X + $1)) $((Y + $2))
}

# tooltip_window: the id of the one visible window the program shows
# beyond those it showed at the start, waiting up to five seconds.
tooltip_window() {
  for _ in $(seq 1 25); do
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      grep -qx "$id" <<<"$main" || { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  return 1
}

# The default window: 20 December (today, in its frame) in the fourth row,
# the fourth column, 21 December beside it, and the first cell empty.
rest_on 147 185
today=$(tooltip_window) || fail "no tooltip while the pointer rests on 20 December"
import -window "$today" "$out/today.png"
eval "$(xdotool getwindowgeometry --shell "$today" | sed 's/^/TIP_/')"
if [ "$TIP_X" -lt $((X + 140)) ] || [ "$TIP_X" -gt $((X + 180)) ] ||
  [ "$TIP_Y" -lt $((Y + 185)) ] || [ "$TIP_Y" -gt $((Y + 230)) ]; then
  fail "the tooltip stands at $TIP_X, $TIP_Y, not beside the pointer at $((X + 147)), $((Y + 185))"
fi

rest_on 189 185
sleep 1
next=$(tooltip_window) || fail "no tooltip while the pointer rests on 21 December"
import -window "$next" "$out/next.png"
[ "$(differing_pixels "$out/today.png" "$out/next.png")" != 0 ] ||
  fail "21 December shows the tooltip of 20 December"

rest_on 20 97
sleep 1.5
xdotool search --onlyvisible --pid "$pid" | grep -vxF "$main" >/dev/null &&
  fail "a tooltip shows over the empty first cell"

quit_sovaki
echo "hover: ok"
