#!/usr/bin/env bash
# Without a display the program says so in one line and ends with status 1.
set -uo pipefail
bin=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" 2>&1)
status=$?
[ "$status" = 1 ] || { echo "FAIL: status $status"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || { echo "FAIL: more than one line: $output"; exit 1; }
printf '%s\n' "$output" | grep -q 'DISPLAY' || { echo "FAIL: no hint: $output"; exit 1; }
echo "no display: ok"
