#!/usr/bin/env bash
# The real program in a real X server: its window appears, the month
# shortcuts change what it shows and change it back, and Ctrl+Q ends it.
# Usage (inside an X server): main_window.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"

start_sovaki "$bin"
screenshot "$out/start.png"

send_keys ctrl+F4
screenshot_until differs "$out/start.png" "$out/next-month.png" ||
  fail "Ctrl+F4 did not change the month shown"

send_keys ctrl+F3
screenshot_until equals "$out/start.png" "$out/back.png" ||
  fail "Ctrl+F3 did not bring back the first month"

quit_sovaki
echo "main window: ok"
