#!/usr/bin/env bash
# What a screen reader reads of the real program through a real AT-SPI bus:
# the year and month as said (their hover texts tell them apart), the headings, the whole text of a known day
# (today's says so), the menus without their access-key marks and the
# weekday modes as radio items, the day grid as a table headed by the day labels with a
# focusable cell for each day, the buttons by what they do, a step with Ctrl+F4, and
# the About box as a dialog with its platform line whole. Leaves a dump of
# the main window's tree.
# Usage (inside an X server): accessibility.sh SOVAKI OUTPUT_DIR VERSION
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
begin_test "$@"
version=${3:?the project version the About box shows}

# A session bus of our own, on which the accessibility bus starts on demand.
if [ -z "${SOVAKI_OWN_SESSION_BUS:-}" ]; then
  exec env SOVAKI_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
read_tree() { /usr/bin/python3 "$here/read_tree.py" "$@"; }
# summary_until FILE GREP_ARGS...: the tree's summary into FILE, read again
# for up to five seconds until a line matches (the bridge reports changes a
# little after the window makes them).
summary_until() {
  local file=$1
  shift
  for _ in $(seq 1 25); do
    read_tree summary >"$file"
    grep -q "$@" "$file" && return 0
    sleep 0.2
  done
}

# expect_lines FILE LINE...: every LINE is a whole line of FILE.
expect_lines() {
  local file=$1
  shift
  for line in "$@"; do
    grep -qxF -- "$line" "$file" || fail "the tree lacks: $line (see $file)"
  done
}

start_sovaki "$at_time" "2026-12-20 12:00:00" "$bin"
read_tree dump >"$out/tree.txt"
read_tree summary >"$out/start.txt"
expect_lines "$out/start.txt" \
  "window frame Sovaki" "described 2026年: 年" "described 12月: 月" \
  "label 先勝" "label 友引" "label 先負" "label 仏滅" "label 大安" "label 赤口" \
  "described 20: 今日 2026年12月20日 令和8年12月20日 日曜日 仏滅 旧暦11月12日 戊辰" \
  "described 19: 2026年12月19日 令和8年12月19日 土曜日 先負 旧暦11月11日 丁卯" \
  "table 先勝 友引 先負 仏滅 大安 赤口" "cell 1日 火曜日 友引 旧暦10月23日 令和8年12月1日 己酉 一粒万倍日" \
  "cell 2026年12月20日 日曜日 仏滅 旧暦11月12日 今日 令和8年12月20日 戊辰" \
  "button 今月" "button 前年" "button 前月" "button 翌年" "button 翌月" "button 七曜" \
  "menu ファイル" "menu 印刷..." "menu 七曜" "radio 非表示" "radio 日本語" "radio 英語" \
  "menu 祝日を表示"
[ "$(grep -c '^label' "$out/start.txt")" = 92 ] || fail "the main window does not show 92 labels"
[ "$(grep -c '^cell' "$out/start.txt")" = 31 ] || fail "the day grid has not 31 focusable days"
[ "$(grep -c '^described.*今日' "$out/start.txt")" = 1 ] || fail "not exactly one day is today"

send_keys ctrl+F4
summary_until "$out/next.txt" -xF "described 2027年: 年"
expect_lines "$out/next.txt" "described 2027年: 年" "described 1月: 月" \
  "described 1: 2027年1月1日 令和9年1月1日 金曜日 仏滅 旧暦11月24日 庚辰 元日"
grep -q '今日' "$out/next.txt" && fail "a day of January 2027 says it is today"

send_keys ctrl+v
about=$(wait_for_window 'Sovakiのバージョン情報') || fail "Ctrl+V opened no About box"
summary_until "$out/about.txt" "^window dialog"
# The platform line is read whole, however short the label shows it.
system=$(. /etc/os-release && echo "$PRETTY_NAME")
expect_lines "$out/about.txt" "window dialog Sovakiのバージョン情報" "label Sovaki" \
  "label Version $version" "label For $system" "button OK" "button システム情報(S)..."
xdotool windowfocus --sync "$about"
sleep 0.3
send_keys Escape

quit_sovaki
echo "accessibility: ok"
