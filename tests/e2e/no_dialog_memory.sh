#!/usr/bin/env bash
# Every dialog used once, with empty settings and data folders: the colour
# dialog with a custom colour added, both font dialogs, printing to a PDF
# chosen in the file browser, and the About box. After the run both folders
# are still empty, and the next run's colour dialog shows no custom colour.
# Usage (inside an X server): no_dialog_memory.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"
mkdir -p "$out/home" "$out/config" "$out/data" "$out/cache"
export HOME="$out/home"
export XDG_CONFIG_HOME="$out/config"
export XDG_DATA_HOME="$out/data"
export XDG_CACHE_HOME="$out/cache"
# No print server: the print dialog offers only a PDF file.
export CUPS_SERVER=/nonexistent/cups.sock
# Qt's dialogs in English, whose titles and mnemonics the steps below use.
export LC_ALL=C.UTF-8 LANGUAGE=

# open_dialog KEY TITLE: presses KEY in the main window and prints the id
# of the dialog titled TITLE once it is up and has the focus.
open_dialog() {
  focus_sovaki
  send_keys "$1"
  local dialog
  dialog=$(wait_for_window "$2") || fail "$1 opened no dialog titled $2"
  xdotool windowfocus --sync "$dialog"
  sleep 0.3
  echo "$dialog"
}

# wait_closed ID: waits up to three seconds for the window to go.
wait_closed() {
  for _ in $(seq 1 30); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 did not close"
}

# shot_equals ID REFERENCE OUT: screenshots of window ID into OUT for up to
# five seconds, until one equals REFERENCE; returns 1 if none does.
shot_equals() {
  for _ in $(seq 1 25); do
    import -window "$1" "$3"
    [ "$(differing_pixels "$2" "$3")" = 0 ] && return 0
    sleep 0.2
  done
  return 1
}

start_sovaki "$bin"

colour=$(open_dialog ctrl+c 'Select Color')
import -window "$colour" "$out/colour-fresh.png"
send_keys alt+a  # "Add to Custom Colors": the colour in use becomes custom colour 1
import -window "$colour" "$out/colour-added.png"
[ "$(differing_pixels "$out/colour-fresh.png" "$out/colour-added.png")" != 0 ] ||
  fail "adding a custom colour changed nothing in the dialog"
send_keys Escape
wait_closed "$colour"

for key in ctrl+s ctrl+r; do
  font=$(open_dialog "$key" 'フォント')
  send_keys Escape
  wait_closed "$font"
done

print=$(open_dialog ctrl+p '^Print$')
# The output file's field, then the browse button beside it.
send_keys alt+f Tab space
browser=$(wait_for_window 'Print To File') || fail "the browse button opened no file browser"
xdotool windowfocus --sync "$browser"
sleep 0.3
xdotool type --delay 30 chosen.pdf
send_keys Return
wait_closed "$browser"
xdotool windowfocus --sync "$print"
sleep 0.3
send_keys Return
wait_closed "$print"
wait_for_file "$HOME/chosen.pdf" "the sheet was not printed to the file chosen in the browser"

about=$(open_dialog ctrl+v 'Sovakiのバージョン情報')
send_keys Escape
wait_closed "$about"

quit_sovaki
for folder in config data; do
  left=$(find "$out/$folder" -mindepth 1)
  [ -z "$left" ] || fail "the run left files in its $folder folder: $left"
done

# The next run starts with no custom colour.
start_sovaki "$bin"
colour=$(open_dialog ctrl+c 'Select Color')
shot_equals "$colour" "$out/colour-fresh.png" "$out/colour-next-run.png" ||
  fail "the next run's colour dialog differs from the first run's"
send_keys Escape
wait_closed "$colour"
quit_sovaki
echo "no dialog memory: ok"
