#!/usr/bin/env bash
# The whole Windows suite on Debian 12, under Wine on an X server of its own:
#   1. Qt cross-built into the cache when it is missing
#      (scripts/build-windows-qt.sh);
#   2. the programs and their tests cross-built (build-windows-tests/) and
#      run by CTest through scripts/wine-run.sh (scripts/wine-ctest.sh): the
#      window's and the toolkit's with the others, and the installer and the
#      zip made from this build: installed silently into a fresh Wine prefix,
#      started from its Start-menu entry and uninstalled silently; unpacked,
#      and started from its folder (tests/packaging).
#   SOVAKI_JOBS       parallel compile jobs (default: all cores)
#   SOVAKI_TEST_JOBS  tests run at once (default: all cores)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
tests=$root/build-windows-tests

"$root/scripts/install-deps.sh" --test --windows
qt=$("$root/scripts/build-windows-qt.sh")

# The tests run in a Wine prefix of their own, and find the cross-built
# Qt's DLLs and plugins where the cache holds them (to run CTest again in
# the folder, export the same two variables and use scripts/wine-ctest.sh).
# The build type is the test command's.
export SOVAKI_WINEPREFIX=$tests/wine-prefix
export SOVAKI_WINEPATH=$qt/bin
cmake -S "$root" -B "$tests" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOVAKI_BUILD_TESTS=ON \
  -DSOVAKI_WERROR=ON
ninja -C "$tests" -j "${SOVAKI_JOBS:-$(nproc)}"
# One Wine server for the whole run; no test found is a failure, not a pass.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$root/scripts/wine-ctest.sh" "$tests" -j "${SOVAKI_TEST_JOBS:-$(nproc)}" --no-tests=error

echo "The Windows suite passed."
