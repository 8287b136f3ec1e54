#!/usr/bin/env bash
# Printing through a real print queue: a private CUPS scheduler of the test's
# own, on a socket in the test's folder, with a cups-pdf queue as its first
# printer. Ctrl+P, Enter prints the sheet there, and the PDF the queue writes
# holds the year's sheet. Then a queue that fails mid-job, and one that
# refuses jobs. Running a scheduler needs root; without it the test says so
# and is skipped (exit 77).
# Usage (inside an X server): print_queue.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/print_scheduler.sh"
begin_test "$@"

if [ "$(id -u)" -ne 0 ]; then
  echo "print queue: skipped, running a print scheduler needs root"
  exit 77
fi

mkdir -p "$out/home"

# The system's filters and backends, and one backend of the test's own that
# takes part of a job and then fails, as a printer that jams would.
mkdir -p "$out/bin/backend"
for part in /usr/lib/cups/*; do
  [ "$(basename "$part")" = backend ] || ln -s "$part" "$out/bin/"
done
ln -s /usr/lib/cups/backend/* "$out/bin/backend/"
cat > "$out/bin/backend/jam" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct jam "Unknown" "Jams mid-job"'
  exit 0
fi
head -c 4096 "${6:-/dev/stdin}" >/dev/null
echo "ERROR: paper jam" >&2
exit 1
BACKEND
chmod 0755 "$out/bin/backend/jam"

start_print_scheduler "$out/bin"
add_print_queue SovakiQueue -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

# cups-pdf writes into the PDF folder of the job's owner.
pdf_folder="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
year=$(date +%Y)
mkdir -p "$pdf_folder"
before=$(ls "$pdf_folder")

export HOME="$out/home"
start_sovaki "$bin"
print_through_dialog "$out/dialog.png"

pdf=""
for _ in $(seq 1 200); do
  pdf=$(comm -13 <(echo "$before") <(ls "$pdf_folder") | grep -i "sovaki.*$year.*\.pdf" | head -n 1 || true)
  [ -n "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "the queue wrote no PDF (scheduler log: $(tail -n 5 "$out/log/error_log" 2>/dev/null))"
mv "$pdf_folder/$pdf" "$out/sheet.pdf"

pdfinfo "$out/sheet.pdf" > "$out/info.txt"
grep -q '^Pages: *1$' "$out/info.txt" || fail "the queue's sheet is not one page"
grep -q '^Page size: *595 x 842 pts (A4)' "$out/info.txt" || fail "the queue's sheet is not A4 portrait"
# The queue turns the sheet into PostScript and back, which keeps the glyphs
# but not their character codes: count the words, 365 or 366 days and the
# headings, rather than read them.
pdftotext -bbox "$out/sheet.pdf" "$out/words.html"
words=$(grep -c '<word ' "$out/words.html")
[ "$words" -ge 365 ] || fail "the queue's sheet holds only $words words"
pdftoppm -png -r 50 "$out/sheet.pdf" "$out/sheet"

quit_sovaki

# A queue that fails in the middle of the job. The program goes on as
# before, and the job waits in the stopped queue instead of being lost.
lpadmin -p BrokenQueue -E -v jam:/ -o printer-error-policy=stop-printer
lpadmin -d BrokenQueue
start_sovaki "$bin"
screenshot "$out/before-broken.png"
print_through_dialog "$out/dialog-broken.png"
for _ in $(seq 1 100); do
  lpstat -p BrokenQueue 2>/dev/null | grep -qi 'disabled\|stopped' && break
  sleep 0.1
done
lpstat -p BrokenQueue | grep -qi 'disabled\|stopped' || fail "the broken queue did not stop"
lpstat -o BrokenQueue | grep -q BrokenQueue || fail "the failed job was lost"
focus_sovaki
screenshot "$out/after-broken.png"
[ "$(differing_pixels "$out/before-broken.png" "$out/after-broken.png")" = 0 ] ||
  fail "the window changed while printing to the broken queue"
send_keys ctrl+F4
screenshot_until differs "$out/after-broken.png" "$out/still-working.png" ||
  fail "the window no longer answers after the failed job"

quit_sovaki

# A queue that refuses jobs: CUPS turns the job away, and the program says
# so in one message over the window; nothing is printed and, once the
# message is closed, the window is as it was.
lpadmin -p RefusingQueue -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
cupsreject -r "closed for the test" RefusingQueue
lpadmin -d RefusingQueue
before=$(ls "$pdf_folder")
start_sovaki "$bin"
screenshot "$out/before-refused.png"
print_through_dialog "$out/dialog-refused.png"
message=$(wait_for_message) || fail "no message after the refused job"
import -window root "$out/message-refused.png"
xdotool windowfocus --sync "$message"
sleep 0.3
send_keys Return
wait_for_window_count '^Sovaki$' 1 >/dev/null || fail "the message did not close"
[ -z "$(lpstat -o RefusingQueue 2>/dev/null)" ] || fail "a job was queued although the queue refuses jobs"
[ "$(ls "$pdf_folder")" = "$before" ] || fail "the refusing queue wrote a file"
focus_sovaki
screenshot_until equals "$out/before-refused.png" "$out/after-refused.png" ||
  fail "the window changed after the refused job"

quit_sovaki
echo "print queue: ok"
