#!/usr/bin/env bash
# Builds Sovaki for 64-bit Windows on Debian 12: installs what it needs,
# cross-builds Qt once into the cache (scripts/build-windows-qt.sh), then
# the programs, and packs them as an NSIS installer and a portable zip:
#   scripts/build-windows.sh [BUILD-FOLDER]     (default: build-windows)
# The installer and the zip are left in the build folder:
#   sovaki-<version>-win64.exe, sovaki-<version>-win64.zip
#   SOVAKI_JOBS     parallel compile jobs for the programs (default: all cores)
#   SOVAKI_QT_JOBS  the same for Qt
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-windows}

"$root/scripts/install-deps.sh" --windows
qt=$("$root/scripts/build-windows-qt.sh")

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DCMAKE_BUILD_TYPE=Release \
  -DSOVAKI_BUILD_TESTS=OFF
ninja -C "$build" -j "${SOVAKI_JOBS:-$(nproc)}"
(cd "$build" && cpack -G NSIS && cpack -G ZIP)
ls -l "$build"/sovaki-*-win64.exe "$build"/sovaki-*-win64.zip
