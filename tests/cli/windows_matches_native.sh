#!/usr/bin/env bash
# sovaki-cal.exe writes what the native sovaki-cal writes, byte for byte, for
# the same arguments: every iCalendar day of 1860..2099 (CRLF as the format
# has it), the JSON forms, the text views (LF on both, no CR added), the
# bad command lines' messages and statuses, and -o FILE as standard output.
#   windows_matches_native.sh NATIVE_SOVAKI_CAL EMULATOR SOVAKI_CAL_EXE
set -euo pipefail

native=$1
emulator=$(realpath "$2")
windows=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both runs see the same environment: no terminal, no width, no colour wish.
unset COLUMNS NO_COLOR

failures=0
compared=0
compare() {
  local native_status=0 windows_status=0 stream
  "$native" "$@" >"$work/native.out" 2>"$work/native.err" || native_status=$?
  "$emulator" "$windows" "$@" >"$work/windows.out" 2>"$work/windows.err" || windows_status=$?
  compared=$((compared + 1))
  for stream in out err; do
    if ! cmp -s "$work/native.$stream" "$work/windows.$stream"; then
      echo "FAIL: sovaki-cal $*: standard $stream differs" \
        "($(wc -c <"$work/native.$stream") bytes native, $(wc -c <"$work/windows.$stream") on Windows):" >&2
      cmp "$work/native.$stream" "$work/windows.$stream" >&2 || true
      failures=$((failures + 1))
    fi
  done
  if [ "$native_status" != "$windows_status" ]; then
    echo "FAIL: sovaki-cal $*: status $native_status native, $windows_status on Windows" >&2
    failures=$((failures + 1))
  fi
}

compare --ics 1860..2099
compare --ics 1860..2099 --holidays
compare --ics 1860..2099 --holidays --sekki --weekdays en
compare --ics 2026 --find '大安 土,日,祝' --holidays

compare --json 2026 12
compare --json 1860 1 --holidays --weekdays ja
compare --json 2099
compare --json 2033 --holidays --weekdays en
compare --json -d 2033-12-22 --holidays
compare --json --find '一粒万倍日 天赦日' 1860..2099
compare --json --find 'not 友引 土' 2026-03..2027-02 --holidays

compare 2026 12
compare 2026 12 --color=always --holidays --weekdays ja
compare -3 2026 1 --weekdays en
compare 1860
compare 2099 --color=always --holidays
compare -d 2026-12-20 --notes --holidays
compare -d 1860-01-01 --weekdays none
compare --find '大安 土,日,祝' 2027
compare --find 土用の丑の日 1860..2099 --notes
compare --help
compare --version

compare 2100
compare --color red
compare 二〇二六
compare -d 10/12/2026
compare --find 大吉 2026
compare --ics 2030..2020

# A file gets the bytes standard output gets.
(cd "$work" && "$emulator" "$windows" --ics 2026 --holidays -o out.ics)
"$native" --ics 2026 --holidays >"$work/native.ics"
compared=$((compared + 1))
if ! cmp "$work/native.ics" "$work/out.ics" >&2; then
  echo "FAIL: sovaki-cal --ics 2026 --holidays -o out.ics differs from the native output" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures differences in $compared comparisons" >&2
  exit 1
fi
echo "$compared outputs the same byte for byte"
