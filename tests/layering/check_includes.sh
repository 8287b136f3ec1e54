#!/usr/bin/env bash
# Reads every #include of the C++ sources under ROOT (default: the source
# tree) and fails when one runs against the direction of the folders'
# dependencies:
#
#   app/ ──> mainwindow/ ──> about/ ──> toolkit/
#              └──> calendar/, toolkit/
#   app/ ──> printing/ ──> calendar/, toolkit/
#   cli/ ──> calendar/, printing/, toolkit/
#
# calendar/ needs nothing but the standard library, so it includes no Qt and
# no header of any other library. The platform's implementations of the
# toolkit's services (toolkit/qt/, toolkit/windows/) are picked in app/
# alone; tests and benchmarks pick them too, and so does the command-line
# program's PDF output (cli/pdf/, a program of its own), which prints
# the sheet without a window. Each broken arrow is printed as FILE:LINE.
#
#   tests/layering/check_includes.sh [ROOT]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

# The folders each folder may include, besides its own. tests/ and bench/
# may include anything.
declare -A allowed=(
  [calendar]=""
  [toolkit]=""
  [about]="toolkit"
  [printing]="calendar toolkit"
  [mainwindow]="about calendar toolkit"
  [app]="mainwindow about printing calendar toolkit"
  [cli]="calendar printing toolkit"
  [tests]="*"
  [bench]="*"
)
implementations="toolkit/qt toolkit/windows"

broken=0
files=0
report() {
  echo "$1:$2: $3" >&2
  broken=$((broken + 1))
}

contains() {  # WORD LIST...
  local word=$1 item
  shift
  for item in "$@"; do [ "$item" = "$word" ] && return 0; done
  return 1
}

# May FILE include the implementation header TARGET?
may_include_implementation() {
  local file=$1 target=$2 folder=${1%%/*} impl
  case $folder in app | tests | bench) return 0 ;; esac
  if [ "$folder" = cli ]; then
    case $file in cli/pdf/*) return 0 ;; esac
  fi
  for impl in $implementations; do
    # An implementation includes its own headers.
    [[ $target == "$impl/"* && $file == "$impl/"* ]] && return 0
  done
  return 1
}

while IFS= read -r -d '' file; do
  file=${file#./}
  folder=${file%%/*}
  [ "$folder" = "$file" ] && continue  # nothing at the top level includes anything
  files=$((files + 1))
  if [ -z "${allowed[$folder]+set}" ]; then
    report "$file" 1 "the folder $folder/ has no place among the arrows; give it one in $0"
    continue
  fi
  line=0
  while IFS= read -r text; do
    line=$((line + 1))
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+) ]] || continue
    quote=${BASH_REMATCH[1]}
    target=${BASH_REMATCH[2]}
    if [ "$quote" = "<" ]; then
      # Standard C++ headers are one lower-case word: <cstdint>, <string_view>.
      if [ "$folder" = calendar ] && ! [[ $target =~ ^[a-z_]+$ ]]; then
        report "$file" "$line" "calendar/ needs only the standard library, not <$target>"
      fi
      continue
    fi
    [[ $target == */* ]] || continue  # beside the including file
    to=${target%%/*}
    if [ -z "${allowed[$to]+set}" ]; then
      [ "$folder" = calendar ] && report "$file" "$line" "calendar/ may not include \"$target\""
      continue  # another library's header, wanted where it is
    fi
    for impl in $implementations; do
      if [[ $target == "$impl/"* ]] && ! may_include_implementation "$file" "$target"; then
        report "$file" "$line" "only app/ picks the platform's implementations: \"$target\""
      fi
    done
    [ "$to" = "$folder" ] && continue
    # shellcheck disable=SC2086  # the lists are words
    if [ "${allowed[$folder]}" != "*" ] && ! contains "$to" ${allowed[$folder]}; then
      report "$file" "$line" "$folder/ may not include $to/: \"$target\""
    fi
  done <"$file"
done < <(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0)

if [ "$files" -eq 0 ]; then
  echo "no C++ sources under $root" >&2
  exit 1
fi
if [ "$broken" -gt 0 ]; then
  echo "$broken includes run against the arrows ($files files read)" >&2
  exit 1
fi
echo "$files files, every include along the arrows"
