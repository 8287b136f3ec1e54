#!/usr/bin/env bash
# A print server that accepts connections and never replies. After Ctrl+P
# the window goes on answering (Ctrl+F4 steps a month) while the server is
# asked; within a few seconds a message says that the print server does not
# answer, and after it the print dialog still prints the sheet to a PDF file.
# Usage (inside an X server): print_server_silent.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
mkdir -p "$out/home"
export HOME="$out/home"
export CUPS_SERVER="$out/silent.sock"

python3 - "$CUPS_SERVER" <<'SERVER' &
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    held.append(server.accept()[0])  # accepted, read from never, answered never
SERVER
server_pid=$!
cleanup() {
  kill "$server_pid" 2>/dev/null || true
  if [ -n "${SOVAKI_PID:-}" ]; then kill "$SOVAKI_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT
for _ in $(seq 1 50); do
  [ -S "$CUPS_SERVER" ] && break
  sleep 0.1
done
[ -S "$CUPS_SERVER" ] || fail "the silent server did not start"

year=$(date +%Y)
start_sovaki "$bin"
screenshot "$out/before.png"
send_keys ctrl+p
asked=$(date +%s.%N)
send_keys ctrl+F4
screenshot_until differs "$out/before.png" "$out/stepped.png" ||
  fail "the window did not step while the print server was asked"
[ "$(xdotool search --onlyvisible --name '^Sovaki$' | grep -c .)" = 1 ] ||
  fail "the message came before the window was seen stepping"

message=""
for _ in 1 2; do
  message=$(wait_for_window_count '^Sovaki$' 2) && break
done
[ -n "$message" ] || fail "no message that the print server does not answer"
shown=$(date +%s.%N)
awk -v a="$asked" -v b="$shown" 'BEGIN { exit !(b - a < 8) }' ||
  fail "the message came only after $(awk -v a="$asked" -v b="$shown" 'BEGIN { print b - a }') s"
import -window root "$out/message.png"
xdotool windowfocus --sync "$message"
sleep 0.3
send_keys Return

# The dialog, without the server's queues, prints to the year's PDF file.
dialog=$(wait_for_window_count '.' 2) || fail "no print dialog after the message"
import -window root "$out/dialog.png"
xdotool windowfocus --sync "$dialog"
sleep 0.3
send_keys Return
pdf="$HOME/Sovaki-$year.pdf"
wait_for_file "$pdf" "no $pdf was written"
pdftotext "$pdf" - | grep -qF "${year}年Sovaki" || fail "the PDF holds no sheet of $year"

quit_sovaki
echo "silent print server: ok"
