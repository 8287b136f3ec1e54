#!/usr/bin/env bash
# sovaki-cal's whole-process figures beside cal and the window's start-up,
# from a release build, in one X server and one D-Bus session.
# Usage: bench/cli/cli.sh [BUILD_DIR] [RUNS]   (default build-release, 101)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
runs=${2:-101}

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  bash scripts/install-deps.sh --test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOVAKI_BUILD_TESTS=ON >/dev/null
  cmake --build "$build" --target sovaki sovaki-cal sovaki-cal-pdf time_to_window >/dev/null
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-launch --exit-with-session "$0" "$build" "$runs"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
/usr/bin/python3 bench/cli/cli_bench.py "$(cd "$build" && pwd)" "$runs"
