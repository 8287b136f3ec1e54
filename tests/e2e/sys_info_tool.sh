#!/usr/bin/env bash
# The About box's system-information button on a system without a
# registry: it starts the first well-known tool found in an absolute PATH
# folder, also one whose name is not valid UTF-8, never one found through
# the current folder, and the desktop's own information centre only under
# that desktop.
# Usage (inside an X server): sys_info_tool.sh SOVAKI OUTPUT_DIR
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
bin=$(realpath "$1")
out=$2
rm -rf "$out"
tools="$out/lat"$'\xe9'"n"
mkdir -p "$tools" "$out/current"
export SOVAKI_STARTED="$out/started.txt"

# fake_tool PATH: a tool that writes the path it was started by.
fake_tool() {
  # shellcheck disable=SC2016  # $0 and $SOVAKI_STARTED are the tool's, expanded when it runs
  printf '#!/bin/sh\nprintf "%%s\\n" "$0" >> "$SOVAKI_STARTED"\n' > "$1"
  chmod +x "$1"
}
fake_tool "$tools/hardinfo2"
fake_tool "$tools/kinfocenter"
fake_tool "$out/current/hardinfo2"

# press_sys_info DESKTOP: one run under DESKTOP, the button pressed once;
# prints the path the tool was started by.
press_sys_info() {
  rm -f "$SOVAKI_STARTED"
  (cd "$out/current" && XDG_CURRENT_DESKTOP=$1 PATH=".:/usr/bin:/bin:$tools" exec "$bin") &
  SOVAKI_PID=$!
  SOVAKI_WINDOW=$(wait_for_window '^Sovaki$') || fail "no window titled Sovaki appeared"
  focus_sovaki
  send_keys ctrl+v
  local about
  about=$(wait_for_window 'Sovakiのバージョン情報') || fail "Ctrl+V opened no About box"
  xdotool windowfocus --sync "$about"
  sleep 0.3
  send_keys alt+s
  wait_for_file "$SOVAKI_STARTED" "under '$1' no tool was started"
  [ "$(xdotool search --onlyvisible --name '^Sovaki$' | grep -c .)" = 1 ] ||
    fail "under '$1' a message appeared although a tool was started"
  xdotool windowfocus --sync "$about"
  sleep 0.3
  send_keys Escape
  quit_sovaki
  cat "$SOVAKI_STARTED"
}

[ "$(press_sys_info GNOME)" = "$tools/hardinfo2" ] || fail "GNOME: not $tools/hardinfo2 started"
[ "$(press_sys_info KDE)" = "$tools/kinfocenter" ] || fail "KDE: not $tools/kinfocenter started"
echo "system-information tool: ok"
