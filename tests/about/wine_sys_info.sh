#!/usr/bin/env bash
# The About box's system-information button on Windows, under Wine in the
# running X server: Wine's MSInfo key has no path value, so the button shows
# the one message; with the path value added it starts Wine's msinfo32.exe,
# and the About box stays open either way. Each step is kept as a
# screenshot in OUTPUT_DIR.
# Usage: wine_sys_info.sh WINE_RUN SOVAKI_EXE OUTPUT_DIR
set -euo pipefail
wine_run=$1
shift
. "$(dirname "$0")/../e2e/lib.sh"
# A first start under Wine also makes the test's fresh Wine prefix; under
# Wine a program takes a few seconds to end, on a busy machine (the suite
# runs many Wine programs at once) up to tens of seconds.
export SOVAKI_START_SECONDS=60 SOVAKI_END_SECONDS=60
begin_test "$@"

# A prefix of the test's own: the value it adds reaches no other test.
export SOVAKI_WINEPREFIX=$out/prefix
"$wine_run" reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /f >/dev/null 2>&1 || true

about_is_open() {
  xdotool search --onlyvisible --name 'Sovakiのバージョン情報' >/dev/null
}

start_sovaki "$wine_run" "$bin"
screenshot "$out/window.png"
send_keys ctrl+v
about=$(wait_for_window 'Sovakiのバージョン情報') || fail "Ctrl+V opened no About box"
sleep 0.5
import -window root "$out/about.png"

xdotool windowfocus --sync "$about"
sleep 0.3
send_keys alt+s
wait_for_window_count '^Sovaki$' 2 >/dev/null || fail "without the path value no message showed"
sleep 0.5
import -window root "$out/message.png"
send_keys Return
wait_for_window_count '^Sovaki$' 1 >/dev/null || fail "the message did not close"
about_is_open || fail "the About box closed with the message"

"$wine_run" reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH \
  /d 'C:\windows\system32\msinfo32.exe' /f >/dev/null
xdotool windowfocus --sync "$about"
sleep 0.3
send_keys alt+s
tool=$(wait_for_window 'System Information|システム情報' 10) ||
  fail "with the path value msinfo32.exe showed no window"
sleep 0.5
import -window root "$out/msinfo32.png"
[ "$(xdotool search --onlyvisible --name '^Sovaki$' | wc -l)" = 1 ] ||
  fail "a message showed although the tool started"
about_is_open || fail "the About box closed when the tool started"

xdotool windowclose "$tool" 2>/dev/null || xdotool windowkill "$tool"
sleep 0.5
# Its OK button, by the mouse: after another program's window Wine gives the
# keyboard back to the box only once it is clicked.
xdotool mousemove --window "$about" 269 107 click 1
for _ in $(seq 1 50); do
  about_is_open || break
  sleep 0.1
done
about_is_open && fail "OK did not close the About box"
quit_sovaki
echo "system information under Wine: ok"
