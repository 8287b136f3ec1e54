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
socket="$out/cups.sock"
# No scheduler answers here yet: Wine finds no printer.
export CUPS_SERVER=$socket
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

mkdir -p "$out"/{spool,cache,state,log,tmp,printed}
# The scheduler's own files and the printer's, as the lp user writes them.
chmod 1777 "$out/tmp" "$out/printed"
cat > "$out/cupsd.conf" <<CONF
Listen $socket
WebInterface No
Browsing No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$out/cups-files.conf" <<CONF
ServerRoot $out
RequestRoot $out/spool
CacheDir $out/cache
StateDir $out/state
TempDir $out/tmp
AccessLog $out/log/access_log
ErrorLog $out/log/error_log
PageLog $out/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
User lp
Group lp
SystemGroup root
CONF
cupsd -f -c "$out/cupsd.conf" -s "$out/cups-files.conf" &
cupsd_pid=$!
cleanup() {
  kill "$cupsd_pid" 2>/dev/null || true
  if [ -n "${SOVAKI_PID:-}" ]; then kill "$SOVAKI_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT
for _ in $(seq 1 50); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || fail "the private print scheduler did not start"
# The file the printer's device writes, a generic PostScript printer's job
# (out of the scheduler's temporary folder, which it empties; a queue
# without a driver would take the job and write nothing).
job="$out/printed/job.ps"
for _ in $(seq 1 25); do
  lpadmin -p SovakiFile -E -v "file:$job" -m drv:///sample.drv/generic.ppd 2>"$out/lpadmin.txt" && break
  sleep 0.2
done
lpstat -p SovakiFile >/dev/null 2>&1 || fail "the printer could not be made: $(cat "$out/lpadmin.txt")"
lpadmin -d SovakiFile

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
