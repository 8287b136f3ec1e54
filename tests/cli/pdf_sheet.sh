#!/usr/bin/env bash
# sovaki-cal --pdf against the window's own print to a PDF file: the same
# words at the same places on the same page, in the same faces and colours,
# with weekday names hidden, in English, and in English with the holidays.
# Usage (inside an X server): pdf_sheet.sh SOVAKI OUTPUT_DIR SOVAKI_CAL
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
begin_test "$@"
cal=$3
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
  wait_for_file "$printed" "the window wrote no $printed"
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
focus_sovaki
send_keys ctrl+h
print_from_window en-holidays
quit_sovaki

for mode in none en en-holidays; do
  options=(--weekdays "${mode%-holidays}")
  [ "$mode" = en-holidays ] && options+=(--holidays)
  (cd "$out" && "$cal" --pdf "$year" "${options[@]}" -o "cli-$mode.pdf") ||
    fail "sovaki-cal --pdf $year ${options[*]} failed"
  words "$out/window-$mode.pdf" > "$out/window-$mode.words"
  words "$out/cli-$mode.pdf" > "$out/cli-$mode.words"
  count=$(wc -l < "$out/window-$mode.words")
  [ "$count" -gt 300 ] || fail "the window's sheet ($mode) has only $count words"
  diff -u "$out/window-$mode.words" "$out/cli-$mode.words" > "$out/$mode.diff" ||
    fail "sovaki-cal's sheet ($mode) differs from the window's: $out/$mode.diff"
  # The same faces, embedded alike.
  diff <(pdffonts "$out/window-$mode.pdf" | cut -c1-60) <(pdffonts "$out/cli-$mode.pdf" | cut -c1-60) ||
    fail "sovaki-cal's sheet ($mode) uses other faces than the window's"
  # The same picture, colours and all.
  pdftoppm -png -r 72 "$out/window-$mode.pdf" "$out/window-$mode"
  pdftoppm -png -r 72 "$out/cli-$mode.pdf" "$out/cli-$mode"
  differing=$(differing_pixels "$out/window-$mode-1.png" "$out/cli-$mode-1.png")
  [ "$differing" = 0 ] || fail "sovaki-cal's sheet ($mode) differs in $differing pixels"
done
# Holidays change only colours, which the picture shows.
[ "$(differing_pixels "$out/cli-en-1.png" "$out/cli-en-holidays-1.png")" != 0 ] ||
  fail "--holidays changes nothing on the sheet"
# The two modes do differ, so the comparison can tell sheets apart.
cmp -s "$out/cli-none.words" "$out/cli-en.words" && fail "the weekday modes print the same sheet"
grep -q '^SUN ' "$out/cli-en.words" || fail "no English weekday names on the sheet"
echo "sovaki-cal --pdf matches the window's sheet: ok"
