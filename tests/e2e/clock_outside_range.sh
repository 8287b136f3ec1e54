#!/usr/bin/env bash
# A system clock before 1860 or after 2099: the program starts on the nearest
# end of its years, where the commands that would leave them do nothing and
# the others work.
# Usage (inside an X server): clock_outside_range.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
# faketime is preloaded ahead of everything, the sanitizer runtime of a
# sanitizer build included; that order is harmless here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# check_end WHEN DEAD_KEY LIVE_KEY
check_end() {
  start_sovaki "$at_time" "$1" "$bin"
  screenshot "$out/start.png"
  send_keys "$2"
  screenshot "$out/dead.png"
  [ "$(differing_pixels "$out/start.png" "$out/dead.png")" = 0 ] ||
    fail "with the clock at $1, $2 left the end of the range"
  send_keys "$3"
  screenshot_until differs "$out/start.png" "$out/live.png" ||
    fail "with the clock at $1, $3 did nothing"
  quit_sovaki
}

check_end "1850-06-01 12:00:00" ctrl+F3 ctrl+F4
check_end "2150-06-01 12:00:00" ctrl+F4 ctrl+F3
echo "clock outside the range: ok"
