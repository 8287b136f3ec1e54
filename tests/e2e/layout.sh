#!/usr/bin/env bash
# The real window resized as a user would: a wide size keeps it, a window far
# too narrow for its height is widened to a fifth of its inner height, a very
# short one is made 1500 twips (100 pixels) high inside; the weekday-name
# shortcuts change the picture and Ctrl+N brings the first one back.
# Usage (inside an X server): layout.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"

# size_of: "WIDTH HEIGHT" of the window in pixels.
size_of() {
  xdotool getwindowgeometry "$SOVAKI_WINDOW" | sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1 \2/p'
}

resize_to() {
  xdotool windowsize --sync "$SOVAKI_WINDOW" "$1" "$2" || true
  sleep 0.5
}

# wait_for_size WIDTH HEIGHT: waits up to five seconds for the window to
# reach that size in pixels (either may be "-" for any).
wait_for_size() {
  local w h
  for _ in $(seq 1 25); do
    read -r w h < <(size_of)
    { [ "$1" = - ] || [ "$w" = "$1" ]; } && { [ "$2" = - ] || [ "$h" = "$2" ]; } && return 0
    sleep 0.2
  done
  echo "$w x $h"
  return 1
}

start_sovaki "$bin"
read -r width0 height0 < <(size_of)
# The window opens with an inner size of 3780 x 4170 twips (252 x 278 px).
[ "$width0" = 252 ] || fail "opened $width0 pixels wide, not 252"
menu=$((height0 - 278))

# Its colour at a point of the window, as #RRGGBB.
colour_at() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

resize_to 900 $((menu + 300))
got=$(wait_for_size 900 $((menu + 300))) || fail "the wide window became $got"
sleep 0.3
screenshot "$out/wide.png"
# Inner 4500 twips high: rows of 321 twips, a band 657 twips (43.8 px)
# high, the buttons two rows (42.8 px) high at both ends.
[ "$(colour_at "$out/wide.png" 450 $((menu + 2)))" = 008000 ] || fail "no band across the wide window"
[ "$(colour_at "$out/wide.png" 450 $((menu + 43)))" = 008000 ] || fail "the band is too low"
[ "$(colour_at "$out/wide.png" 450 $((menu + 45)))" = FFF4D4 ] || fail "the band is too high"
[ "$(colour_at "$out/wide.png" 880 $((menu + 44)))" = FFF4D4 ] || fail "the right buttons are too high"
[ "$(colour_at "$out/wide.png" 880 $((menu + 20)))" != 008000 ] || fail "no button at the right end"

resize_to 100 $((menu + 800))
got=$(wait_for_size 160 -) || fail "the narrow window is $got, not a fifth of 800 wide"
screenshot "$out/narrow.png"

resize_to 400 $((menu + 40))
got=$(wait_for_size - $((menu + 100))) || fail "the short window is $got, not 100 pixels high inside"
screenshot "$out/short.png"

resize_to 252 $((menu + 278))
focus_sovaki
screenshot "$out/mode0.png"
send_keys ctrl+j
screenshot_until differs "$out/mode0.png" "$out/japanese.png" || fail "Ctrl+J changed nothing"
send_keys ctrl+e
screenshot_until differs "$out/japanese.png" "$out/english.png" || fail "Ctrl+E changed nothing"
send_keys ctrl+n
screenshot_until equals "$out/mode0.png" "$out/hidden.png" || fail "Ctrl+N did not restore the picture"

quit_sovaki
echo "layout: ok"
