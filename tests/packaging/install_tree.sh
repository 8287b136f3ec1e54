#!/usr/bin/env bash
# `cmake --install` lays out exactly the expected files under the prefix, and
# they fit together: the metainfo finds its desktop entry, the entry's program
# and icon are installed, and each PNG has the size its folder claims.
# Usage: install_tree.sh BUILD_DIR SOVAKI OUTPUT_DIR EXPECTED_FILES
set -euo pipefail
build=$1
sovaki=$2
out=$3
expected=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
DESTDIR="$out" cmake --install "$build" --prefix /usr >/dev/null
prefix=$out/usr

(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$out/installed.txt"
LC_ALL=C sort "$expected" | diff -u - "$out/installed.txt" ||
  fail "the installed files differ from $expected"

cmp -s "$sovaki" "$prefix/bin/sovaki" || fail "bin/sovaki is not the program just built"

# The installed sovaki-cal finds its year-sheet program in libexec, and every
# manual page reads without a warning and has the one-line description that
# whatis and apropos list.
(cd "$out" && "$prefix/bin/sovaki-cal" --pdf 2024 -o sheet.pdf) ||
  fail "the installed sovaki-cal --pdf failed"
[ "$(head -c 5 "$out/sheet.pdf")" = "%PDF-" ] || fail "the installed sovaki-cal wrote no PDF"
rm "$out/sheet.pdf"
for page in "$prefix"/share/man/man1/*.1.gz; do
  if ! zcat "$page" | groff -K utf8 -Tutf8 -man -ww -z 2>"$out/man.log" || [ -s "$out/man.log" ]; then
    fail "the manual page $(basename "$page") does not read cleanly: $(cat "$out/man.log")"
  fi
  lexgrog "$page" >/dev/null || fail "the manual page $(basename "$page") has no whatis line"
done

# The window finds its print helper in libexec, where it answers a call
# without its arguments with its usage.
status=0
"$prefix/bin/../libexec/sovaki/sovaki-print" 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "the installed print helper did not run (status $status)"

appstreamcli validate-tree --no-net --strict "$prefix" || fail "the installed tree does not validate"

for desktop in "$prefix"/share/applications/*.desktop; do
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$program" ] || fail "$(basename "$desktop") starts '$program', which is not installed"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for png in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${png}x${png}/apps/$icon.png" ] ||
      fail "no ${png}x${png} icon named $icon"
  done
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
done

for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  size=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  [ "$size" = "$folder" ] || fail "$png is ${size:-not a PNG}, not $folder"
done
echo "install tree: ok"
