#!/usr/bin/env bash
# The test command: installs what is missing of both sets (building and
# running; testing, benchmarking and packaging), builds, runs the whole suite,
# then the Windows stage (the calendar and sovaki-cal cross-built with MinGW,
# without Qt, their tests run under Wine), then builds and runs the suite once
# more under AddressSanitizer and UndefinedBehaviorSanitizer. Every build
# treats compiler warnings as errors; any failure, warning or sanitizer
# finding fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOVAKI_BUILD_TESTS=ON -DSOVAKI_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# sovaki-cal.exe's output is compared with that of the native sovaki-cal
# just built.
cmake -S . -B build-windows-cli -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOVAKI_WINDOW=OFF -DSOVAKI_BUILD_TESTS=ON -DSOVAKI_WERROR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" \
  -DSOVAKI_NATIVE_SOVAKI_CAL="$PWD/build/cli/sovaki-cal"
cmake --build build-windows-cli -j "$jobs"
bash scripts/wine-ctest.sh build-windows-cli -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSOVAKI_SANITIZE=ON -DSOVAKI_BUILD_TESTS=ON -DSOVAKI_WERROR=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
