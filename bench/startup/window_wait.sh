# shellcheck shell=bash
# wait_for_shown_window SECONDS PID SEARCH...: prints the first window that
# `xdotool search --onlyvisible SEARCH...` finds within SECONDS; when none
# appears, ends the program PID and fails.
wait_for_shown_window() {
  local seconds=$1 pid=$2
  shift 2
  local window=""
  for _ in $(seq 1 $((seconds * 10))); do
    window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window appeared" >&2; kill "$pid"; return 1; }
  echo "$window"
}
