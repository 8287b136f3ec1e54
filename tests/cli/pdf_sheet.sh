#!/usr/bin/env bash
# sovaki-cal --pdf against the window's own print to a PDF file: the same
# words at the same places on the same page, with weekday names hidden and
# in English.
# Usage (inside an X server): pdf_sheet.sh SOVAKI OUTPUT_DIR SOVAKI_CAL
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh"
bin=$1
out=$2
cal=$3
rm -rf "$out"
mkdir -p "$out/home"
export HOME="$out/home"
export CUPS_SERVER=/nonexistent/cups.sock

year=$(date +%Y)
printed="$HOME/Sovaki-$year.pdf"

# print_from_window NAME: Ctrl+P, Enter, and the sheet moved to NAME.pdf.
print_from_window() {
  # Without a window manager the closed dialog leaves the focus nowhere.
  focus_sovaki
  print_through_dialog "$out/dialog-$1.png"
  for _ in $(seq 1 50); do
    [ -s "$printed" ] && break
    sleep 0.1
  done
  [ -s "$printed" ] || fail "the window wrote no $printed"
  sleep 0.3
  mv "$printed" "$out/window-$1.pdf"
}

# words PDF: one line per word, its box rounded to 0.01 pt, and the page.
words() {
  pdftotext -bbox "$1" - | sed -nE \
    -e 's/.*<page width="([0-9.]+)" height="([0-9.]+)".*/page \1 \2/p' \
    -e 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<.*/\5 \1 \2 \3 \4/p' |
    awk '{ if ($1 == "page") print; else printf "%s %.2f %.2f %.2f %.2f\n", $1, $2, $3, $4, $5 }'
}

start_sovaki "$bin"
print_from_window none
focus_sovaki
send_keys ctrl+e
print_from_window en
quit_sovaki

for mode in none en; do
  (cd "$out" && "$cal" --pdf "$year" --weekdays "$mode" -o "cli-$mode.pdf") ||
    fail "sovaki-cal --pdf $year --weekdays $mode failed"
  words "$out/window-$mode.pdf" > "$out/window-$mode.words"
  words "$out/cli-$mode.pdf" > "$out/cli-$mode.words"
  count=$(wc -l < "$out/window-$mode.words")
  [ "$count" -gt 300 ] || fail "the window's sheet ($mode) has only $count words"
  diff -u "$out/window-$mode.words" "$out/cli-$mode.words" > "$out/$mode.diff" ||
    fail "sovaki-cal's sheet ($mode) differs from the window's: $out/$mode.diff"
  # The same faces, embedded alike.
  diff <(pdffonts "$out/window-$mode.pdf" | cut -c1-60) <(pdffonts "$out/cli-$mode.pdf" | cut -c1-60) ||
    fail "sovaki-cal's sheet ($mode) uses other faces than the window's"
done
# The two modes do differ, so the comparison can tell sheets apart.
cmp -s "$out/cli-none.words" "$out/cli-en.words" && fail "the weekday modes print the same sheet"
grep -q '^SUN ' "$out/cli-en.words" || fail "no English weekday names on the sheet"
pdftoppm -png -r 50 "$out/cli-en.pdf" "$out/cli-en"
echo "sovaki-cal --pdf matches the window's sheet: ok"
