#!/usr/bin/env bash
# Every way of having no usable display ends in the program's one-line
# message and status 1, never in a signal: nothing named, a Wayland socket
# name with no compositor behind it, an X display nobody serves, and a
# platform plugin that is not installed (or finds no compositor).
set -uo pipefail
bin=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

failed=0
while IFS='|' read -r name settings; do
  # Each case starts from no display variables at all, then sets its own.
  # shellcheck disable=SC2086
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    $settings "$bin" 2>&1)
  status=$?
  lines=$(printf '%s\n' "$output" | wc -l)
  if [ "$status" != 1 ] || [ "$lines" != 1 ] || ! grep -q 'DISPLAY' <<<"$output"; then
    echo "FAIL ($name): status $status, $lines lines: $output"
    failed=1
  fi
done <<'CASES'
nothing set|
Wayland socket without a compositor|WAYLAND_DISPLAY=wayland-sovaki-none
Wayland session without a compositor|WAYLAND_DISPLAY=wayland-sovaki-none XDG_SESSION_TYPE=wayland
dead X display|DISPLAY=:999
Wayland platform asked for|QT_QPA_PLATFORM=wayland
platform that does not exist|QT_QPA_PLATFORM=sovaki-none
CASES
[ "$failed" = 0 ] || exit 1
echo "no display: ok"
