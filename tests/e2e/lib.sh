# shellcheck shell=bash
# Helpers for driving the real program in an X server: start it, find its
# window, give it the focus, send keys and take screenshots. A test script
# starts with
#   set -euo pipefail
#   . "$(dirname "$0")/lib.sh"
#   begin_test "$@"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The command that runs a program with its clock at another date:
# "$at_time" DATE COMMAND...
# shellcheck disable=SC2034  # for the test that sources this file
at_time="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/at_time.sh"

# begin_test SOVAKI OUTPUT_DIR [...]: sets bin to the program and out to an
# empty output folder, given as an absolute path so that the test may change
# folder.
begin_test() {
  [ $# -ge 2 ] || fail "usage: $(basename "$0") SOVAKI OUTPUT_DIR"
  # shellcheck disable=SC2034  # for the test that sources this file
  bin=$1
  rm -rf "$2"
  mkdir -p "$2"
  # shellcheck disable=SC2034  # for the test that sources this file
  out=$(cd "$2" && pwd)
}

# start_sovaki COMMAND...: starts the program, sets SOVAKI_PID and
# SOVAKI_WINDOW. Its window has SOVAKI_START_SECONDS (10) to appear.
start_sovaki() {
  "$@" &
  SOVAKI_PID=$!
  SOVAKI_WINDOW=""
  for _ in $(seq 1 $((${SOVAKI_START_SECONDS:-10} * 10))); do
    SOVAKI_WINDOW=$(xdotool search --onlyvisible --name '^Sovaki$' 2>/dev/null | head -n 1 || true)
    [ -n "$SOVAKI_WINDOW" ] && break
    sleep 0.1
  done
  if [ -z "$SOVAKI_WINDOW" ]; then
    # Whether the program still runs or how it ended, and whether the
    # display answers: what tells a fault of the program from one of its X
    # server. Waited for here, in the shell that started it.
    local program="the program still runs" display="the display $DISPLAY answers" status=0
    if ! kill -0 "$SOVAKI_PID" 2>/dev/null; then
      wait "$SOVAKI_PID" || status=$?
      program="the program ended with status $status"
    fi
    xdotool getdisplaygeometry >/dev/null 2>&1 || display="the display $DISPLAY does not answer"
    fail "no window titled Sovaki appeared ($program; $display)"
  fi
  focus_sovaki
}

focus_sovaki() {
  xdotool windowfocus --sync "$SOVAKI_WINDOW"
  # A key sent at once after the focus changes can be lost.
  sleep 0.3
}

send_keys() {
  xdotool key --delay 50 "$@"
  sleep 0.4
}

screenshot() {
  import -window "$SOVAKI_WINDOW" "$1"
}

# differing_pixels A B: the number of pixels that differ.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# quit_sovaki: Ctrl+Q in the program's window; fails unless the program then
# ends with status 0 within SOVAKI_END_SECONDS (5). The waiting is done in
# this shell, which reaps the program: a subshell could not wait for it.
quit_sovaki() {
  focus_sovaki
  send_keys ctrl+q
  for _ in $(seq 1 $((${SOVAKI_END_SECONDS:-5} * 10))); do
    kill -0 "$SOVAKI_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$SOVAKI_PID" 2>/dev/null && fail "the program did not end"
  local status=0
  wait "$SOVAKI_PID" || status=$?
  [ "$status" = 0 ] || fail "Ctrl+Q ended the program with status $status"
}

# wait_for_file FILE MESSAGE: waits up to five seconds until FILE is there
# and not empty; fails with MESSAGE otherwise.
wait_for_file() {
  for _ in $(seq 1 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$2"
}

# wait_for_window NAME [SECONDS]: prints the id of the first visible window
# whose name matches, waiting up to SECONDS (five).
wait_for_window() {
  for _ in $(seq 1 $((${2:-5} * 10))); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_for_window_count NAME N: waits up to five seconds until exactly N
# visible windows match, and prints the last of them.
wait_for_window_count() {
  for _ in $(seq 1 50); do
    local ids
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
    if [ "$(printf '%s' "$ids" | grep -c .)" = "$2" ]; then
      printf '%s\n' "$ids" | tail -n 1
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# visible_windows NAME: the ids of the visible windows whose name matches.
visible_windows() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# is_print_wait ID: whether the window is the wait shown while the print
# system is being asked (titled like a message box, told apart by its role).
is_print_wait() {
  xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | grep -q '"print-wait"'
}

# print_wait_window, message_window, print_dialog_window: the id of the
# visible wait, of a visible message box over the program's window, or of
# the print dialog (the one other window, titled in the desktop's
# language), if there is one.
print_wait_window() {
  local id
  for id in $(visible_windows '^Sovaki$'); do
    [ "$id" != "$SOVAKI_WINDOW" ] && is_print_wait "$id" && { echo "$id"; return 0; }
  done
  return 1
}
message_window() {
  local id
  for id in $(visible_windows '^Sovaki$'); do
    [ "$id" != "$SOVAKI_WINDOW" ] && ! is_print_wait "$id" && { echo "$id"; return 0; }
  done
  return 1
}

print_dialog_window() {
  local id
  for id in $(visible_windows .); do
    [ "$id" != "$SOVAKI_WINDOW" ] && [ "$(xdotool getwindowname "$id")" != Sovaki ] &&
      { echo "$id"; return 0; }
  done
  return 1
}

# wait_for_message, wait_for_print_dialog: print the id of the window once
# it is up, waiting up to five seconds.
wait_until_found() {  # FINDER: a function that prints a window's id or fails
  for _ in $(seq 1 50); do
    "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_for_message() { wait_until_found message_window; }
wait_for_print_dialog() { wait_until_found print_dialog_window; }

# print_through_dialog SCREENSHOT: Ctrl+P, then Enter in the print dialog
# once it is up, taking a screenshot of it first.
print_through_dialog() {
  send_keys ctrl+p
  local dialog
  dialog=$(wait_for_print_dialog) || fail "Ctrl+P opened no print dialog"
  import -window root "$1"
  xdotool windowfocus --sync "$dialog"
  sleep 0.3
  send_keys Return
}

# screenshot_until differs|equals REFERENCE OUT: takes screenshots into OUT
# for up to five seconds until one differs from (or equals) REFERENCE, so
# that a slow repaint on a busy machine is waited for; returns 1 if none does.
screenshot_until() {
  for _ in $(seq 1 25); do
    screenshot "$3"
    local pixels
    pixels=$(differing_pixels "$2" "$3")
    [ "$1" = differs ] && [ "$pixels" != 0 ] && return 0
    [ "$1" = equals ] && [ "$pixels" = 0 ] && return 0
    sleep 0.2
  done
  return 1
}
