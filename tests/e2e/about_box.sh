#!/usr/bin/env bash
# Ctrl+V opens the About box over the main window; its system-information
# button, with no such tool installed, shows the message; Escape closes it.
# Usage (inside an X server): about_box.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"

# An empty PATH beyond the system's own folders: no system-information tool.
export PATH=/usr/bin:/bin
for tool in kinfocenter hardinfo2 hardinfo cpu-x lshw-gtk; do
  command -v "$tool" >/dev/null && fail "$tool is installed; this test needs none"
done

start_sovaki "$bin"
send_keys ctrl+v
about=$(wait_for_window 'Sovakiのバージョン情報') || fail "Ctrl+V opened no About box"
import -window root "$out/about.png"

xdotool windowfocus --sync "$about"
sleep 0.3
send_keys alt+s
wait_for_window_count '^Sovaki$' 2 >/dev/null || fail "the system-information button showed no message"
import -window root "$out/message.png"
send_keys Return
wait_for_window_count '^Sovaki$' 1 >/dev/null || fail "the message did not close"
xdotool search --onlyvisible --name 'Sovakiのバージョン情報' >/dev/null ||
  fail "the About box closed with the message"

xdotool windowfocus --sync "$about"
sleep 0.3
send_keys Escape
for _ in $(seq 1 30); do
  xdotool search --onlyvisible --name 'Sovakiのバージョン情報' >/dev/null || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'Sovakiのバージョン情報' >/dev/null &&
  fail "Escape did not close the About box"

quit_sovaki
echo "about box: ok"
