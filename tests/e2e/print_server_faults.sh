#!/usr/bin/env bash
# A print server that misbehaves in one way (print_server.py names the
# kinds). Fifty quick presses of Ctrl+P, then Ctrl+F2 and Ctrl+J, which would
# show the next year and Japanese weekday names: the window takes none of
# them while printing runs, yet repaints beneath the wait and the dialog,
# and within a few seconds either the print dialog opens or a message says
# that the print server does not answer, with the dialog after it. The sheet printed to a PDF file is the
# year and mode the window shows, the window is as it was, nothing of the
# print helper is left running, and Ctrl+Q ends the program.
# Usage (inside an X server): print_server_faults.sh SOVAKI OUTPUT_DIR KIND
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
begin_test "$1" "$2"
kind=$3
mkdir -p "$out/home"
export HOME="$out/home"

python3 "$here/print_server.py" "$kind" "$out/port" 90 &
server_pid=$!
cleanup() {
  kill "$server_pid" 2>/dev/null || true
  if [ -n "${watcher_pid:-}" ]; then kill "$watcher_pid" 2>/dev/null || true; fi
  if [ -n "${SOVAKI_PID:-}" ]; then kill "$SOVAKI_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT
wait_for_file "$out/port" "the $kind print server did not start"
CUPS_SERVER="127.0.0.1:$(cat "$out/port")"
export CUPS_SERVER

year=$(date +%Y)
start_sovaki "$bin"
screenshot "$out/before.png"

# Notes the moment a message or the print dialog first shows.
(
  while ! message_window >/dev/null && ! print_dialog_window >/dev/null; do
    sleep 0.05
  done
  date +%s.%N > "$out/shown-at"
) &
watcher_pid=$!
pressed=$(date +%s.%N)
# shellcheck disable=SC2046
xdotool key --delay 5 $(for _ in $(seq 50); do echo ctrl+p; done) ctrl+F2 ctrl+j

# While the wait is up, the window repaints what it uncovers, and still
# shows what it showed.
for _ in $(seq 1 20); do
  wait=$(print_wait_window) && break
  [ -s "$out/shown-at" ] && break
  sleep 0.05
done
if [ -n "${wait:-}" ]; then
  import -window root "$out/wait.png"
  xdotool windowmove "$wait" 700 500
  screenshot_until equals "$out/before.png" "$out/during-wait.png" ||
    fail "the window did not repaint, or changed, while the print system was asked"
fi

for _ in $(seq 1 150); do
  [ -s "$out/shown-at" ] && break
  sleep 0.1
done
[ -s "$out/shown-at" ] || fail "neither a message nor the print dialog came within 15 s"
seconds=$(awk -v a="$pressed" -v b="$(cat "$out/shown-at")" 'BEGIN { printf "%.2f", b - a }')

if message=$(message_window); then
  outcome=message
  import -window root "$out/message.png"
  # The helper's zombie, not yet reaped, does not count as running.
  # shellcheck disable=SC2009  # pgrep cannot leave zombies out
  running=$(ps --ppid "$SOVAKI_PID" -o stat= | grep -vc '^Z' || true)
  [ "$running" = 0 ] || fail "the print helper still runs after the message"
  xdotool windowfocus --sync "$message"
  sleep 0.3
  send_keys Return
else
  outcome=dialog
fi
echo "$kind: the $outcome came $seconds s after Ctrl+P${wait:+, the wait before it}"
awk -v s="$seconds" 'BEGIN { exit !(s < 8) }' || fail "the $outcome came only after $seconds s"

# The dialog (without the server's queues after the message) prints the
# year's PDF file.
dialog=$(wait_for_print_dialog) || fail "no print dialog"
import -window root "$out/dialog.png"
# The window repaints beneath the dialog too.
xdotool windowmove "$dialog" 700 500
screenshot_until equals "$out/before.png" "$out/during-dialog.png" ||
  fail "the window did not repaint, or changed, while the print dialog was open"
xdotool windowfocus --sync "$dialog"
sleep 0.3
send_keys Return
pdf="$HOME/Sovaki-$year.pdf"
wait_for_file "$pdf" "no $pdf was written"
sleep 0.3
pdftotext "$pdf" "$out/sheet.txt"
grep -qF "${year}年Sovaki" "$out/sheet.txt" || fail "the PDF holds no sheet of $year"
! grep -qF "金" "$out/sheet.txt" || fail "the sheet has weekday names the window does not show"

focus_sovaki
screenshot_until equals "$out/before.png" "$out/after.png" ||
  fail "the window took a command given while printing ran"
quit_sovaki
echo "print server $kind: ok"
