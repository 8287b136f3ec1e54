#!/usr/bin/env bash
# The program configures and can be built with the run command's set of
# packages alone: with the tests switched off, as scripts/run.sh builds it,
# CMake asks for neither GoogleTest nor Google Benchmark nor Xlib.
# Usage: build_without_tests.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
source=$1
out=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
cmake -S "$source" -B "$out" -G Ninja -DSOVAKI_BUILD_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >"$out.log" 2>&1 ||
  { cat "$out.log" >&2; fail "the program does not configure without the test packages"; }
targets=$(ninja -C "$out" -t targets all)
grep -q '^sovaki:' <<<"$targets" || fail "no sovaki target"
! grep -q 'sovaki_.*_test:' <<<"$targets" || fail "tests are built although switched off"
echo "build without tests: ok"
