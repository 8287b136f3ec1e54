#!/usr/bin/env bash
# The run command: installs what building and running need and is missing,
# builds the program (without its tests) and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOVAKI_BUILD_TESTS=OFF >/dev/null
cmake --build build --target sovaki
exec build/app/sovaki "$@"
