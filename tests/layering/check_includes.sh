#!/usr/bin/env bash
# Reads every #include of the C++ sources under ROOT (default: the source
# tree) and fails when one runs against the direction of the folders'
# dependencies:
#
#   app/ ──> mainwindow/ ──> about/ ──> toolkit/ ──> ports/ ──> calendar/
#              ├──> finder/, gotodate/ ──> calendar/, toolkit/, ports/
#              └──> calendar/, toolkit/, ports/
#   app/ ──> printing/ ──> calendar/, ports/
#   app/ ──> platform/qt/, platform/windows/ ──> platform/, toolkit/, ports/
#   cli/ ──> calendar/;  cli/pdf/ ──> cli/, printing/, platform/qt/, ports/
#   calendar/generate/ ──> calendar/ and ERFA (a build-time program)
#
# ports/ holds the interfaces of the platform's services, and with calendar/
# and printing/ needs nothing but the standard library: they include no Qt
# and no header of any other library. The clock's interface speaks the
# calendar's date, hence ports/ ──> calendar/; the calendar never learns of
# the ports. The platform's implementations
# (platform/qt/, platform/windows/) are picked in app/ alone; tests and
# benchmarks pick them too, and so does the command-line program's PDF
# output (cli/pdf/, a program of its own), which prints the sheet without a
# window. The generator of the solar-term table (calendar/generate/) runs at
# build time with ERFA; the library it feeds includes none of it. Each
# broken arrow is printed as FILE:LINE.
#
#   tests/layering/check_includes.sh [ROOT]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

# The folders each folder may include, besides its own. A folder with a
# sub-folder of its own here (cli/pdf/, platform/qt/) is a room apart: what
# holds for the parent does not hold for it. tests/ and bench/ may include
# anything.
declare -A allowed=(
  [calendar]=""
  [calendar/generate]="calendar"
  [ports]="calendar"
  [toolkit]="ports"
  [platform]="ports"
  [platform/qt]="platform toolkit ports"
  [platform/windows]="platform ports"
  [about]="toolkit ports"
  [printing]="calendar ports"
  [finder]="toolkit ports calendar"
  [gotodate]="toolkit ports calendar"
  [mainwindow]="about finder gotodate calendar toolkit ports"
  [app]="mainwindow about printing calendar toolkit ports platform platform/qt platform/windows"
  [cli]="calendar"
  [cli/pdf]="cli calendar printing ports platform/qt"
  [tests]="*"
  [bench]="*"
)
# The folders that may include nothing but the standard library.
standard_only="calendar ports printing"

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

# The room of PATH: its first folder, or, where that folder has rooms of its
# own among the arrows (cli/pdf/, platform/qt/), its first two folders, so
# that a new sub-folder there has no place until it is given one.
room_of() {
  local path=$1 room=${1%%/*} rest key
  rest=${path#*/}
  [[ $rest == */* ]] || { echo "$room"; return; }
  for key in "${!allowed[@]}"; do
    if [[ $key == "$room/"* ]]; then
      echo "$room/${rest%%/*}"
      return
    fi
  done
  echo "$room"
}

while IFS= read -r -d '' file; do
  file=${file#./}
  [[ $file == */* ]] || continue  # nothing at the top level includes anything
  folder=$(room_of "$file")
  files=$((files + 1))
  if [ -z "${allowed[$folder]+set}" ]; then
    report "$file" 1 "the folder $folder/ has no place among the arrows; give it one in $0"
    continue
  fi
  # shellcheck disable=SC2086  # the list is words
  contains "$folder" $standard_only && strict=1 || strict=0
  line=0
  # shellcheck disable=SC2094  # report names the file it reads; it writes to standard error
  while IFS= read -r text; do
    line=$((line + 1))
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+) ]] || continue
    quote=${BASH_REMATCH[1]}
    target=${BASH_REMATCH[2]}
    if [ "$quote" = "<" ]; then
      # Standard C++ headers are one lower-case word: <cstdint>, <string_view>.
      if [ "$strict" = 1 ] && ! [[ $target =~ ^[a-z_]+$ ]]; then
        report "$file" "$line" "$folder/ needs only the standard library, not <$target>"
      fi
      continue
    fi
    [[ $target == */* ]] || continue  # beside the including file
    to=$(room_of "$target")
    if [ -z "${allowed[$to]+set}" ]; then
      [ "$strict" = 1 ] && report "$file" "$line" "$folder/ may not include \"$target\""
      continue  # another library's header, wanted where it is
    fi
    [ "$to" = "$folder" ] && continue
    # shellcheck disable=SC2086  # the lists are words
    if [ "${allowed[$folder]}" != "*" ] && ! contains "$to" ${allowed[$folder]}; then
      case $to in
        platform/*) report "$file" "$line" "only app/ picks the platform's implementations: \"$target\"" ;;
        *) report "$file" "$line" "$folder/ may not include $to/: \"$target\"" ;;
      esac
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
