#!/usr/bin/env bash
# The Windows installer under Wine, as a Japanese user meets it: installed
# silently into a fresh Wine prefix, it puts exactly the expected files into
# the 64-bit Program Files and a Start-menu entry; the entry starts Sovaki,
# whose window appears; uninstalled silently, it leaves nothing in Program
# Files, the Start menu or the registry.
#   windows_installer.sh INSTALLER EXPECTED-FILES WORK-FOLDER
# Needs an X server (xvfb-run -a). The window's picture is left in
# WORK-FOLDER/window.png.
set -euo pipefail

installer=$(realpath "$1")
expected=$(realpath "$2")
work=$3
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

export WINEPREFIX=$work/prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko prompt, and no entries in the host desktop's menu for the
# links the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes its language from the Unix locale: a private Japanese one.
mkdir -p "$work/locale"
localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8"
export LOCPATH=$work/locale LANG=ja_JP.UTF-8
unset LC_ALL
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

fail() {
  echo "FAIL: $*" >&2
  "$wineserver" -k 2>/dev/null || true
  exit 1
}

"$wine" wineboot --init >/dev/null 2>&1
"$wine" "$installer" /S || fail "the installer ended with status $?"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Sovaki"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Sovaki"
[[ -d $folder ]] || fail "nothing in $folder"
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed.txt"
diff -u "$expected" "$work/installed.txt" || fail "the installed files differ from $expected"
[[ -f $menu/Sovaki.lnk ]] || fail "no Start-menu entry $menu/Sovaki.lnk"

# Started as the Start menu starts it, through its link.
"$wine" start /unix "$menu/Sovaki.lnk"
window=
for _ in $(seq 1 60); do
  window=$(xwininfo -root -tree | grep -F '"Sovaki": ("sovaki.exe"' || true)
  [[ -n $window ]] && break
  sleep 1
done
[[ -n $window ]] || fail "the installed Sovaki showed no window"
sleep 2
import -window root "$work/window.png"
"$wineserver" -k
"$wineserver" -w

# The uninstaller copies itself away and goes on in the background: the
# prefix's server ends once its last process has.
"$wine" "C:\\Program Files\\Sovaki\\Uninstall.exe" /S
timeout 120 "$wineserver" -w || fail "the uninstaller did not end"
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
[[ ! -e $menu ]] || fail "left behind in the Start menu: $(find "$menu")"
if grep -n -i 'sovaki' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; then
  fail "left behind in the registry"
fi
echo "installed, started and uninstalled: $installer"
