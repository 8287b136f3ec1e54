#!/usr/bin/env bash
# 日を探す in the real program, by keys alone and through a real AT-SPI bus:
# Ctrl+F opens it on today's month to a year ahead; the access keys and Tab
# reach the conditions, the count read out follows each, an impossible
# condition says that no day fits, and Enter on a found day closes the
# dialog and shows that day's month, the same picture as stepping there.
# Leaves screenshots of the dialog and the window.
# Usage (inside an X server): find_days.sh SOVAKI OUTPUT_DIR
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
begin_test "$@"

# A session bus of our own, on which the accessibility bus starts on demand.
if [ -z "${SOVAKI_OWN_SESSION_BUS:-}" ]; then
  exec env SOVAKI_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# tree_until FILE TEXT: the accessibility tree into FILE, read again for up
# to five seconds until it holds TEXT (the bridge reports changes a little
# after the dialog makes them).
tree_until() {
  for _ in $(seq 1 25); do
    /usr/bin/python3 "$here/read_tree.py" dump >"$1"
    grep -qF -- "$2" "$1" && return 0
    sleep 0.2
  done
  fail "the tree lacks: $2 (see $1)"
}

start_sovaki "$at_time" "2026-12-20 12:00:00" "$bin"
send_keys ctrl+f
dialog=$(wait_for_window '^日を探す$') || fail "Ctrl+F opened no 日を探す"
xdotool windowfocus --sync "$dialog"
sleep 0.3
# 2026-12 to 2027-12, every day: 31 + 365.
tree_until "$out/opened.txt" "[label] '396日が該当します'"
for line in "[dialog] '日を探す'" "[check box] '大安'" "[check box] '日曜日'" \
  "[check box] '一粒万倍日に当たる'" "[check box] '一粒万倍日に当たらない'" \
  "[spin button] '開始の年'" "[spin button] '終了の月'"; do
  grep -qF -- "$line" "$out/opened.txt" || fail "the dialog's tree lacks: $line"
done
import -window "$dialog" "$out/opened.png"

# 大安 on a Sunday, a Saturday or a holiday.
send_keys alt+r Tab Tab Tab Tab space alt+w space Tab Tab Tab Tab Tab Tab space Tab space
tree_until "$out/daian.txt" "[label] '16日が該当します'"
# The count is read out with the condition in focus.
grep -qF -- "[check box] '祝日' '16日が該当します'" "$out/daian.txt" ||
  fail "the 祝日 box does not tell the count"
import -window "$dialog" "$out/daian.png"

# 天赦日 both to hold and not to hold.
send_keys alt+i Tab space alt+n Tab space
tree_until "$out/none.txt" "[label] '該当する日はありません'"
import -window "$dialog" "$out/none.png"
# Space clears the box in focus; a group's access key brings the focus back
# to the box last used in it.
send_keys space alt+i space
tree_until "$out/again.txt" "[label] '16日が該当します'"

# The second day found, 2027-01-02 (a 大安 Saturday).
send_keys alt+l Down Return
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^日を探す$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^日を探す$' >/dev/null 2>&1 && fail "Enter left the dialog open"
focus_sovaki
screenshot "$out/focused.png"
# The day chosen has the focus, and its frame; Shift+Tab takes the focus to
# the last button, where it stays while the month is stepped to by the keys.
send_keys shift+Tab
screenshot "$out/chosen.png"
[ "$(differing_pixels "$out/focused.png" "$out/chosen.png")" != 0 ] || fail "no day was focused"
send_keys ctrl+F5 ctrl+F4
screenshot "$out/stepped.png"
[ "$(differing_pixels "$out/chosen.png" "$out/stepped.png")" = 0 ] ||
  fail "the day chosen did not bring January 2027 as stepping there does"

quit_sovaki
echo "find days: ok"
