#!/usr/bin/env bash
# Printing to a PDF file on a disk that fills while the print dialog is open:
# the dialog still accepts the file (an empty file fits), but the sheet does
# not. The program says so in one message over the window, leaves no file
# behind, and once the message is closed the window is as it was. A disk of
# the test's own needs root, and a machine that allows mounting; without them the
# test says so and is skipped (exit 77).
# Usage (inside an X server): print_to_full_disk.sh SOVAKI OUTPUT_DIR
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
bin=$1
out=$2

if [ "$(id -u)" -ne 0 ]; then
  echo "print to a full disk: skipped, mounting a disk needs root"
  exit 77
fi

rm -rf "$out"
mkdir -p "$out"/{disk,config,cache,data}
out=$(cd "$out" && pwd)
if ! mount -t tmpfs -o size=256k tmpfs "$out/disk"; then
  echo "print to a full disk: skipped, this machine lets no one mount a disk"
  exit 77
fi
cleanup() {
  if [ -n "${SOVAKI_PID:-}" ]; then kill "$SOVAKI_PID" 2>/dev/null || true; fi
  umount "$out/disk" 2>/dev/null || true
}
trap cleanup EXIT
# The dialog offers the year's file in the home folder, here the small disk;
# whatever else the program or Qt might keep goes elsewhere.
export HOME="$out/disk" XDG_CONFIG_HOME="$out/config" XDG_CACHE_HOME="$out/cache" \
  XDG_DATA_HOME="$out/data"
export CUPS_SERVER=/nonexistent/cups.sock

start_sovaki "$bin"
screenshot "$out/before.png"
send_keys ctrl+p
dialog=$(wait_for_print_dialog) || fail "Ctrl+P opened no print dialog"
dd if=/dev/zero of="$HOME/filler" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$HOME" | tail -n 1 | tr -d ' ')" = 0 ] || fail "the disk is not full"
files=$(ls -A "$HOME")
xdotool windowfocus --sync "$dialog"
sleep 0.3
send_keys Return

message=$(wait_for_message) || fail "no message after the failed print"
import -window root "$out/message.png"
xdotool windowfocus --sync "$message"
sleep 0.3
send_keys Return
wait_for_window_count '^Sovaki$' 1 >/dev/null || fail "the message did not close"
[ "$(ls -A "$HOME")" = "$files" ] || fail "the failed print left files: $(ls -A "$HOME")"
focus_sovaki
screenshot_until equals "$out/before.png" "$out/after.png" ||
  fail "the window changed after the failed print"

quit_sovaki
echo "print to a full disk: ok"
