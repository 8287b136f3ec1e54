#!/usr/bin/env bash
# The include check against small trees of one source each: every arrow it
# guards is broken once and must fail, and the includes the folders rely on,
# a command-line program among them, must pass.
set -euo pipefail

check=$(dirname "$0")/check_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# expect FILE LINE pass|fail: a tree of FILE alone, holding LINE
expect() {
  local file=$1 include=$2 want=$3 tree got
  tree=$(mktemp -d "$work/tree.XXXX")
  mkdir -p "$tree/$(dirname "$file")"
  printf '#pragma once\n%s\n' "$include" >"$tree/$file"
  if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "$file with $include: expected $want, got $got" >&2
    failures=$((failures + 1))
  fi
}

# The cases: pass or fail, a file, and the one line it holds.
cases=$(grep -v '^#' "$(dirname "$0")/include_cases.txt")
while read -r want file include; do
  expect "$file" "$include" "$want"
done <<<"$cases"
[ -n "$cases" ] || { echo "no cases read" >&2; exit 1; }

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "every case as expected"
