#!/usr/bin/env bash
# The portable zip: made by CPack, it unpacks into one folder holding
# exactly the expected files, from which, in a fresh Wine prefix and with
# nothing but the zip's own DLLs, Sovaki shows its window and sovaki-cal.exe
# writes the year sheet as a PDF through sovaki-cal-pdf.exe.
#   windows_zip.sh BUILD-FOLDER EXPECTED-FILES WORK-FOLDER
# Needs an X server (xvfb-run -a). The window's picture is left in
# WORK-FOLDER/window.png.
set -euo pipefail
. "$(dirname "$0")/windows_lib.sh"
build=$1
expected=$2
fresh_wine "$3"

cpack -G ZIP -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
zip=$(find "$work/package" -maxdepth 1 -name 'sovaki-*-win64.zip')
[[ -f $zip ]] || fail "cpack made no zip: $(ls "$work/package")"
mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip")
folder="$work/unpacked/$(basename "$zip" .zip)"
[[ -d $folder ]] || fail "the zip has no folder $(basename "$folder")"
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/unpacked.txt"
diff -u "$expected" "$work/unpacked.txt" || fail "the zip's files differ"

"$wine" "$folder/sovaki.exe" &
wait_for_window

"$wine" "$folder/sovaki-cal.exe" --pdf 2027 -o "$work/sheet.pdf" ||
  fail "sovaki-cal.exe --pdf ended with status $?"
[[ $(head -c 5 "$work/sheet.pdf") == %PDF- ]] || fail "sovaki-cal.exe --pdf wrote no PDF"
