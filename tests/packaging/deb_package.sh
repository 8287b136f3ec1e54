#!/usr/bin/env bash
# `cpack -G DEB` makes sovaki_VERSION_ARCH.deb holding exactly the installed
# files, depending on the fonts the window maps its faces onto and on the Qt
# libraries the program links.
# Usage: deb_package.sh BUILD_DIR SOVAKI OUTPUT_DIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1
sovaki=$2
out=$3
expected=$4
version=$5

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$sovaki" ] || fail "$sovaki has not been built"
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb=$out/sovaki_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sovaki ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)'"
# A relation is a name at the start of the list or after ", ", then a
# version, a comma or the end.
has_relation() { grep -qE "(^|, )$2( |,|$)" <<<"$(field "$1")"; }
for package in fonts-ipafont-gothic fonts-liberation2 libqt6widgets6 libqt6printsupport6; do
  has_relation Depends "$package" || fail "Depends lacks $package: $(field Depends)"
done
for package in qt6-translations-l10n qt6-wayland; do
  has_relation Recommends "$package" || fail "Recommends lacks $package: $(field Recommends)"
done

dpkg-deb -c "$deb" >"$out/listing.txt"
awk '$1 !~ /^d/ { print $6 }' "$out/listing.txt" | sed 's|^\./usr/||' | LC_ALL=C sort \
  >"$out/contents.txt"
LC_ALL=C sort "$expected" | diff -u - "$out/contents.txt" ||
  fail "the package's files differ from $expected"
for program in bin/sovaki bin/sovaki-cal libexec/sovaki/sovaki-cal-pdf libexec/sovaki/sovaki-print; do
  grep -qE "^-rwxr-xr-x .* \./usr/$program\$" "$out/listing.txt" ||
    fail "usr/$program is not an executable file"
done
# The manual pages carry the version the package is built as.
dpkg-deb -x "$deb" "$out/root"
for page in "$out"/root/usr/share/man/man1/*.1.gz; do
  zcat "$page" | head -n 1 | grep -qF "\"Sovaki $version\"" ||
    fail "$(basename "$page") gives another version than $version: $(zcat "$page" | head -n 1)"
done
echo "deb package: ok"
