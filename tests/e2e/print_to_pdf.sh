#!/usr/bin/env bash
# Ctrl+P, then Enter in the print dialog: with no print queue the dialog
# offers a PDF file named for the year, and the sheet lands there, one A4
# portrait page with the year's heading at its place, and without the frame
# the window draws around today.
# Usage (inside an X server): print_to_pdf.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
mkdir -p "$out/home"
export HOME="$out/home"
# No print server: the dialog can only print to a file.
export CUPS_SERVER=/nonexistent/cups.sock

year=$(date +%Y)
start_sovaki "$bin"
print_through_dialog "$out/dialog.png"

pdf="$HOME/Sovaki-$year.pdf"
wait_for_file "$pdf" "no $pdf was written"
sleep 0.3

pdfinfo "$pdf" > "$out/info.txt"
grep -q '^Pages: *1$' "$out/info.txt" || fail "the sheet is not one page"
grep -q '^Page size: *595 x 842 pts (A4)' "$out/info.txt" || fail "the sheet is not A4 portrait"

pdftotext -bbox "$pdf" "$out/words.html"
heading=$(grep -F ">${year}年Sovaki<" "$out/words.html") || fail "no heading ${year}年Sovaki"
# The heading's line starts 100.4 pt from the left edge and 70 pt from the top.
xmin=$(sed -E 's/.*xMin="([0-9.]+)".*/\1/' <<<"$heading")
ymin=$(sed -E 's/.*yMin="([0-9.]+)".*/\1/' <<<"$heading")
awk -v x="$xmin" -v y="$ymin" 'BEGIN { exit !((x - 100.4)^2 < 1 && (y - 70)^2 < 1) }' ||
  fail "heading at ($xmin, $ymin), not (100.4, 70)"
pdftoppm -png -r 50 "$pdf" "$out/sheet"
# The frame's two colours, navy and yellow; the sheet prints black and red.
for mark in '#000080' '#FFFF00'; do
  pixels=$(convert "$out/sheet-1.png" -fuzz 10% -fill white +opaque "$mark" -fill black \
    -opaque "$mark" -negate -format '%[fx:round(mean*w*h)]' info:)
  [ "$pixels" = 0 ] || fail "$pixels pixels of today's frame colour $mark on the sheet"
done

quit_sovaki
echo "print to PDF: ok"
