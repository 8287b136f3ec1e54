#!/usr/bin/env bash
# 表示 > 土曜日を青で表示 and カレンダー > 日付を指定 in the real window: the
# menu's access keys turn the Saturdays of January 2022 blue on the screen
# and on the sheet printed to a PDF; Ctrl+G opens the dialog, which keeps a
# date that does not exist with its message and goes to a month typed in.
# Usage (inside an X server): saturdays_and_go_to_date.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
mkdir -p "$out/home"
export HOME="$out/home"
# No print server: the dialog can only print to a file.
export CUPS_SERVER=/nonexistent/cups.sock

# blue_pixels IMAGE: the number of pixels of the Saturdays' blue.
blue_pixels() {
  convert "$1" -fx 'b > 0.8 && r < 0.3 && g < 0.3 ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:
}

start_sovaki "$at_time" "2022-01-05 12:00:00" "$bin"
screenshot "$out/january.png"
[ "$(blue_pixels "$out/january.png")" = 0 ] || fail "blue before the option was chosen"

send_keys alt+v b
screenshot_until differs "$out/january.png" "$out/january-blue.png" ||
  fail "表示 > 土曜日を青で表示 changed nothing"
[ "$(blue_pixels "$out/january-blue.png")" -gt 20 ] || fail "no Saturday is blue in the window"

print_through_dialog "$out/print-dialog.png"
pdf="$HOME/Sovaki-2022.pdf"
wait_for_file "$pdf" "no $pdf was written"
sleep 0.3
pdftoppm -png -r 100 "$pdf" "$out/sheet"
# The months only: the heading above them is blue in any case.
convert "$out/sheet-1.png" -crop 827x960+0+170 +repage "$out/months.png"
[ "$(blue_pixels "$out/months.png")" -gt 100 ] || fail "no Saturday is blue on the sheet"

xdotool windowfocus --sync "$SOVAKI_WINDOW"
sleep 0.3
send_keys ctrl+g
dialog=$(wait_for_window '^日付を指定$') || fail "Ctrl+G opened no 日付を指定 dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool type --delay 30 "2022-2-30"
send_keys Return
import -window root "$out/go-to-error.png"
xdotool search --onlyvisible --name '^日付を指定$' >/dev/null ||
  fail "the dialog closed on a date that does not exist"
send_keys ctrl+a
xdotool type --delay 30 "1964/10"
send_keys Return
for _ in $(seq 1 25); do
  xdotool search --onlyvisible --name '^日付を指定$' >/dev/null || break
  sleep 0.2
done
xdotool search --onlyvisible --name '^日付を指定$' >/dev/null && fail "the dialog stayed open on 1964/10"
screenshot_until differs "$out/january-blue.png" "$out/october-1964.png" ||
  fail "going to 1964/10 changed nothing"

quit_sovaki
echo "Saturdays and 日付を指定: ok"
