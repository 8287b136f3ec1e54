#!/usr/bin/env bash
# Enter in the About box presses the button that has the focus: Tab to the
# system-information button and Enter starts the tool, the box staying
# open; Tab back to OK and Enter closes the box.
# Usage (inside an X server): about_keys.sh SOVAKI OUTPUT_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
begin_test "$@"

# The only system-information tool: one that notes each start.
mkdir -p "$out/tools"
export SOVAKI_STARTED="$out/started.txt"
# shellcheck disable=SC2016  # $0 and $SOVAKI_STARTED are the tool's, expanded when it runs
printf '#!/bin/sh\nprintf "%%s\\n" "$0" >> "$SOVAKI_STARTED"\n' >"$out/tools/hardinfo2"
chmod +x "$out/tools/hardinfo2"
export PATH="/usr/bin:/bin:$out/tools" XDG_CURRENT_DESKTOP=GNOME

about_open() { xdotool search --onlyvisible --name 'Sovakiのバージョン情報' >/dev/null; }

start_sovaki "$bin"
send_keys ctrl+v
about=$(wait_for_window 'Sovakiのバージョン情報') || fail "Ctrl+V opened no About box"
xdotool windowfocus --sync "$about"
sleep 0.3
send_keys Tab Return
wait_for_file "$SOVAKI_STARTED" "Tab and Enter did not start the system-information tool"
[ "$(grep -c . "$SOVAKI_STARTED")" = 1 ] || fail "the tool was started more than once"
about_open || fail "Enter on the system-information button closed the About box"
import -window root "$out/after_tool.png"

xdotool windowfocus --sync "$about"
sleep 0.3
send_keys Tab Return
for _ in $(seq 1 30); do
  about_open || break
  sleep 0.1
done
about_open && fail "Enter on OK did not close the About box"
[ "$(grep -c . "$SOVAKI_STARTED")" = 1 ] || fail "Enter on OK started the tool"

quit_sovaki
echo "about box keys: ok"
