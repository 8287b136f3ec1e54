#!/usr/bin/env bash
# The format check against small trees under the project's .clang-format: it
# names the unformatted file and only that one, leaves build folders and, in a
# git checkout, untracked files alone, and passes a formatted tree.
set -euo pipefail

here=$(dirname "$0")
check=$here/check_format.sh
style=$here/../../.clang-format
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

formatted='int Twice(int x) { return 2 * x; }\n'
unformatted='int  Twice( int x ){return 2*x;}\n'

failures=0
fault() {
  echo "$*" >&2
  failures=$((failures + 1))
}

# tree NAME FILE=CONTENT...: a tree with the project's style and these files
tree() {
  local dir=$work/$1 entry
  shift
  mkdir -p "$dir"
  cp "$style" "$dir/.clang-format"
  for entry in "$@"; do
    mkdir -p "$dir/$(dirname "${entry%%=*}")"
    printf '%b' "${entry#*=}" >"$dir/${entry%%=*}"
  done
}

# expect NAME pass|fail [FILE...]: the check's verdict on tree NAME, and the
# files its report names (exactly these; none when it passes)
expect() {
  local name=$1 want=$2 got report named
  shift 2
  if bash "$check" "$work/$name" >"$work/$name.out" 2>&1; then got=pass; else got=fail; fi
  report=$(cat "$work/$name.out")
  [ "$got" = "$want" ] || fault "$name: expected $want, got $got: $report"
  named=$(sed -n 's/^  //p' "$work/$name.out" | LC_ALL=C sort | tr '\n' ' ')
  [ "$named" = "$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort | tr '\n' ' ')" ] ||
    fault "$name: expected to name '$*', named '$named'"
}

tree formatted "a.cpp=$formatted" "lib/a.h=#pragma once\n$formatted"
expect formatted pass

tree unformatted "a.cpp=$formatted" "lib/b.h=$unformatted" "build-x/c.cpp=$unformatted" \
  "lib/build/d.cpp=$unformatted"
expect unformatted fail lib/b.h

tree in_git "tracked.cpp=$unformatted" "untracked.cpp=$unformatted" "kept.h=$formatted"
git -C "$work/in_git" init -q
git -C "$work/in_git" add tracked.cpp kept.h .clang-format
expect in_git fail tracked.cpp

tree empty
expect empty fail

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "every case as expected"
