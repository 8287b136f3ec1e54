#!/usr/bin/env bash
# The 祝日を表示 option in the real window: Ctrl+H colours the holidays of
# May 2019 red, Ctrl+H again brings back the Sunday-only picture to the pixel,
# and a month without holidays looks the same either way.
# Usage (inside an X server): holidays.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
# faketime is preloaded ahead of everything, the sanitizer runtime of a
# sanitizer build included; that order is harmless here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# red_pixels IMAGE: the number of pixels of the day numbers' red.
red_pixels() {
  convert "$1" -fx 'r > 0.8 && g < 0.3 && b < 0.3 ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:
}

start_sovaki "$at_time" "2019-05-10 12:00:00" "$bin"
screenshot "$out/may.png"

send_keys ctrl+h
screenshot_until differs "$out/may.png" "$out/may-holidays.png" ||
  fail "Ctrl+H changed nothing in May 2019"
sundays=$(red_pixels "$out/may.png")
holidays=$(red_pixels "$out/may-holidays.png")
# The red digits of the Sundays 5, 12, 19 and 26, then of days 1..6 too:
# seven digits, then twelve.
[ "$holidays" -gt $((sundays * 3 / 2)) ] ||
  fail "Ctrl+H left May 2019 with $holidays red pixels, against $sundays for its Sundays"

send_keys ctrl+h
screenshot_until equals "$out/may.png" "$out/may-back.png" ||
  fail "Ctrl+H again did not bring back the Sunday-only picture"

send_keys ctrl+F4
screenshot_until differs "$out/may.png" "$out/june.png" || fail "Ctrl+F4 did not step to June"
send_keys ctrl+h
screenshot "$out/june-holidays.png"
[ "$(differing_pixels "$out/june.png" "$out/june-holidays.png")" = 0 ] ||
  fail "Ctrl+H changed June 2019, which has no holiday"

quit_sovaki
echo "holidays: ok"
