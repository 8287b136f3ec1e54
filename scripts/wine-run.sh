#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine and passes its exit status
# on, so that CTest can use it as CMAKE_CROSSCOMPILING_EMULATOR:
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
# The Wine prefix is a private one (SOVAKI_WINEPREFIX, by default in the
# user's cache), made on first use and then reused, so that no run touches
# ~/.wine. The MinGW run-time DLLs are found through WINEPATH, as are any
# folders listed in SOVAKI_WINEPATH (";"-separated Windows or Unix paths,
# the cross-built Qt's bin folder say).
set -euo pipefail

prefix=${SOVAKI_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/sovaki/wine-prefix}
mkdir -p "$(dirname "$prefix")"

export WINEPREFIX=$prefix
export WINEARCH=win64
# Wine's own diagnostics would be mixed into the output the tests compare.
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialog on the first start of a prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

runtime="/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
export WINEPATH="${SOVAKI_WINEPATH:+$SOVAKI_WINEPATH;}$runtime"

wine=/usr/lib/wine/wine64
if [[ ! -d $prefix/drive_c ]]; then
  # The first start builds the prefix; a lock keeps parallel tests from
  # building it twice.
  exec 9>"$prefix.lock"
  flock 9
  [[ -d $prefix/drive_c ]] || "$wine" wineboot --init >/dev/null 2>&1
  flock -u 9
fi
exec "$wine" "$@"
