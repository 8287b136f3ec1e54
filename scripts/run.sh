#!/usr/bin/env bash
# The run command: installs what is missing, builds the program and opens
# its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target sovaki
exec build/app/sovaki "$@"
