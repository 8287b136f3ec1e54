#!/usr/bin/env bash
# The print command on Windows, under Wine in the running X server. With no
# printer at all the window says that none is installed (Qt's dialog would
# return as if cancelled). With a printer of a private CUPS scheduler, on a
# socket in the test's folder, whose device is a file, Ctrl+P opens the
# system's print dialog, Enter prints, and the job the scheduler receives is
# the whole sheet. Screenshots of each step are kept in OUTPUT_DIR. Running a
# scheduler needs root; without it the test says so and is skipped (exit 77).
# Usage: wine_print.sh WINE_RUN SOVAKI_EXE OUTPUT_DIR
set -euo pipefail
wine_run=$1
shift
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/../e2e/print_scheduler.sh"
# A first start under Wine also makes the test's fresh Wine prefix; under
# Wine a program takes a few seconds to end, on a busy machine (the suite
# runs many Wine programs at once) up to tens of seconds.
export SOVAKI_START_SECONDS=60 SOVAKI_END_SECONDS=60
begin_test "$@"

if [ "$(id -u)" -ne 0 ]; then
  echo "print under Wine: skipped, running a print scheduler needs root"
  exit 77
fi

# A prefix of the test's own, which keeps no printer from another run.
export SOVAKI_WINEPREFIX=$out/prefix
# No scheduler answers here yet: Wine finds no printer.
CUPS_SERVER=$(print_scheduler_socket)
export CUPS_SERVER
# Made before the window starts: the first start of a prefix takes longer
# than a window may take to appear.
"$wine_run" hostname >/dev/null

quit_under_wine() {
  # After a window of another process Wine gives the keyboard back to the
  # window only once it is clicked: here, on the empty foot of the grid.
  xdotool mousemove --window "$SOVAKI_WINDOW" 10 290 click 1
  quit_sovaki
  SOVAKI_PID=""
}

start_sovaki "$wine_run" "$bin"
send_keys ctrl+p
message=$(wait_for_window_count '^Sovaki$' 2) || fail "with no printer Ctrl+P showed no message"
sleep 0.5
import -window root "$out/no-printer.png"
# On a busy machine a key may reach the message before it has the
# keyboard: Enter is sent again until the message closes.
for _ in 1 2 3; do
  xdotool windowfocus --sync "$message" 2>/dev/null || true
  sleep 0.3
  send_keys Return
  wait_for_window_count '^Sovaki$' 1 >/dev/null && break
done
wait_for_window_count '^Sovaki$' 1 >/dev/null || fail "the message did not close"
quit_under_wine

mkdir -p "$out/printed"
# The printer's file, as the lp user writes it.
chmod 1777 "$out/printed"
start_print_scheduler /usr/lib/cups "FileDevice Yes"
# The file the printer's device writes, a generic PostScript printer's job
# (out of the scheduler's temporary folder, which it empties; a queue
# without a driver would take the job and write nothing).
job="$out/printed/job.ps"
add_print_queue SovakiFile -v "file:$job" -m drv:///sample.drv/generic.ppd

start_sovaki "$wine_run" "$bin"
send_keys ctrl+p
dialog=$(wait_for_window '^(Print|印刷)$' 10) || fail "Ctrl+P opened no print dialog"
sleep 0.5
import -window root "$out/dialog.png"
xdotool windowfocus --sync "$dialog"
sleep 0.3
send_keys Return

for _ in $(seq 1 300); do
  [ -s "$job" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
  sleep 0.1
done
[ -s "$job" ] || fail "no job reached the printer (scheduler log: $(tail -n 5 "$out/log/error_log" 2>/dev/null))"
grep -q 'SovakiFile' "$out/log/page_log" || fail "the scheduler logged no page of the job"
ps2pdf "$job" "$out/sheet.pdf"
pdfinfo "$out/sheet.pdf" > "$out/info.txt"
grep -q '^Pages: *1$' "$out/info.txt" || fail "the job is not one page"
pdftoppm -png -r 50 -singlefile "$out/sheet.pdf" "$out/sheet"
# The whole sheet: its ink, from the heading at the top to December at the
# foot, spans most of the page both ways.
read -r width height box < <(convert "$out/sheet.png" -threshold 60% -format '%w %h %@\n' info:)
ink_width=${box%%x*}
ink_height=${box#*x}
ink_height=${ink_height%%+*}
if [ $((ink_width * 10)) -lt $((width * 7)) ] || [ $((ink_height * 10)) -lt $((height * 7)) ]; then
  fail "the printed sheet's ink covers only $box of its ${width}x$height"
fi

# The helper ends some seconds after the job under Wine; had the window
# given up on it meanwhile, it would say the print server does not answer.
sleep 8
import -window root "$out/after-print.png"
[ "$(xdotool search --onlyvisible --name '^Sovaki$' | wc -l)" = 1 ] ||
  fail "another window opened after printing: the window gave up on the print helper"
quit_under_wine
echo "print under Wine: ok"
