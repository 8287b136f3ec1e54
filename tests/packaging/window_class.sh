#!/usr/bin/env bash
# On X11 a desktop ties a window to its menu entry through the window's class,
# which must be the entry's StartupWMClass.
# Usage (inside an X server): window_class.sh SOVAKI DESKTOP_ENTRY
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh"
bin=$1
entry=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || fail "$(basename "$entry") has no StartupWMClass"

start_sovaki "$bin"
class=$(xprop -id "$SOVAKI_WINDOW" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
quit_sovaki
[ "$class" = "$expected" ] || fail "window class is '$class', the entry expects '$expected'"
echo "window class: ok"
