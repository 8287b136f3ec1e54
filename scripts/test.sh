#!/usr/bin/env bash
# The test command: installs what is missing of both sets (building and
# running; testing, benchmarking and packaging), builds, runs the whole suite,
# then builds and runs it once more under AddressSanitizer and
# UndefinedBehaviorSanitizer. Both builds treat compiler warnings as errors;
# any failure, warning or sanitizer finding fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOVAKI_BUILD_TESTS=ON -DSOVAKI_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSOVAKI_SANITIZE=ON -DSOVAKI_BUILD_TESTS=ON -DSOVAKI_WERROR=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
