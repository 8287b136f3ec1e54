#!/usr/bin/env bash
# Runs shellcheck, with ROOT's .shellcheckrc, over the shell scripts under
# ROOT (default: the source tree): scripts/*.sh, every .sh under tests/ and
# bench/, and the CI command .ci/run. Fails on any finding, each named with
# its file and line.
#
#   tests/style/check_shell.sh [ROOT]
set -euo pipefail
shopt -s globstar nullglob

root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

command -v shellcheck >/dev/null || fail "no shellcheck; scripts/install-deps.sh --test installs it"
scripts=(scripts/*.sh tests/**/*.sh bench/**/*.sh)
if [ -f .ci/run ]; then scripts+=(.ci/run); fi
[ ${#scripts[@]} -gt 0 ] || fail "no shell scripts found under $root"

shellcheck "${scripts[@]}"
echo "${#scripts[@]} scripts clean"
