#!/usr/bin/env bash
# Runs ctest on a cross-built BUILD whose tests run under scripts/wine-run.sh,
# with one Wine server for the whole run: without it every program started
# under the emulator starts Wine's own services again (1 to 3 s each, most
# of the run's time).
#   wine-ctest.sh BUILD [CTEST ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
shift
# The prefix scripts/wine-run.sh uses; its first run makes it.
export SOVAKI_WINEPREFIX=${SOVAKI_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/sovaki/wine-prefix}
# The Qt DLLs: by default from the Qt the build was configured with, since
# without them every program that uses Qt fails to start, and says nothing.
if [ -z "${SOVAKI_WINEPATH:-}" ]; then
  qt=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
  if [ -n "$qt" ]; then export SOVAKI_WINEPATH=$qt/bin; fi
fi
bash scripts/wine-run.sh "$build/cli/sovaki-cal.exe" --version >/dev/null

export WINEPREFIX=$SOVAKI_WINEPREFIX
wineserver=/usr/lib/wine/wineserver
# A server that runs already in the prefix is someone else's: it is used
# as it is and left running.
if "$wineserver" -p </dev/null >/dev/null 2>&1; then
  # Ends the server and whatever still runs in the prefix, however the
  # tests end.
  trap '"$wineserver" -k || true' EXIT
fi
ctest --test-dir "$build" --output-on-failure "$@"
