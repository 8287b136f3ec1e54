#!/usr/bin/env bash
# The window's pixels in ten states (the three weekday modes, holidays on and
# off, several months) and with its 表示 menu and 七曜 submenu open, at
# 1000×800 on a fixed day, one PNG each in OUTPUT_DIR, so that a start-up
# change can be shown to change no pixel: run it for two builds and compare
# the pictures of the same name with `compare -metric AE`.
# Usage: bench/startup/screens.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/window_wait.sh"
program=$(realpath "$1")
out=$2

if [ -z "${SOVAKI_BENCH_INNER:-}" ]; then
  export SOVAKI_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

rm -rf "$out"
mkdir -p "$out"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
"$(dirname "$0")/../../tests/e2e/at_time.sh" "2019-05-10 12:00:00" "$program" &
pid=$!
window=$(wait_for_shown_window 10 "$pid" --name '^Sovaki$')
xdotool windowsize --sync "$window" 1000 800
xdotool windowfocus --sync "$window"
sleep 0.5

# shot NAME KEYS...: sends the keys, then takes the window's picture.
shot() {
  local name=$1
  shift
  [ $# -gt 0 ] && xdotool key --delay 50 "$@"
  sleep 0.5
  import -window "$window" "$out/$name.png"
}

shot 01-may-none
shot 02-may-japanese ctrl+j
shot 03-may-english ctrl+e
shot 04-may-english-holidays ctrl+h
shot 05-may-none-holidays ctrl+n
shot 06-june-none-holidays ctrl+F4
shot 07-june-2020-japanese-holidays ctrl+F2 ctrl+j
shot 08-may-2020-japanese ctrl+F3 ctrl+h
shot 09-january-2020-english ctrl+F3 ctrl+F3 ctrl+F3 ctrl+F3 ctrl+e
shot 10-may-2019-japanese-holidays ctrl+F5 ctrl+j ctrl+h
# The menus open as windows of their own: the screen's picture holds them.
xdotool key alt+v
sleep 0.5
xdotool key Down Right
sleep 0.5
import -window root "$out/11-menu.png"
kill "$pid"
wait "$pid" || true
