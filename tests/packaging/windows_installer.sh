#!/usr/bin/env bash
# The Windows installer under Wine, as a Japanese user meets it: made by
# CPack, installed silently into a fresh Wine prefix, it puts exactly the
# expected files into the 64-bit Program Files and a Start-menu entry; the
# entry starts Sovaki, whose window appears; uninstalled silently, it leaves
# nothing in Program Files, the Start menu or the registry.
#   windows_installer.sh BUILD-FOLDER EXPECTED-FILES WORK-FOLDER
# Needs an X server (xvfb-run -a). The window's picture is left in
# WORK-FOLDER/window.png.
set -euo pipefail
. "$(dirname "$0")/windows_lib.sh"
build=$1
expected=$2
fresh_wine "$3"

cpack -G NSIS -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
installer=$(find "$work/package" -maxdepth 1 -name 'sovaki-*-win64.exe')
[[ -f $installer ]] || fail "cpack made no installer: $(ls "$work/package")"
"$wine" "$installer" /S || fail "the installer ended with status $?"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Sovaki"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Sovaki"
[[ -d $folder ]] || fail "nothing in $folder"
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed.txt"
(cat "$expected" && echo Uninstall.exe) | LC_ALL=C sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/installed.txt" || fail "the installed files differ"
[[ -f $menu/Sovaki.lnk ]] || fail "no Start-menu entry $menu/Sovaki.lnk"

# Started as the Start menu starts it, through its link.
"$wine" start /unix "$menu/Sovaki.lnk"
wait_for_window

# The uninstaller copies itself away and goes on in the background: the
# prefix's server ends once its last process has.
"$wine" "C:\\Program Files\\Sovaki\\Uninstall.exe" /S
timeout 120 "$wineserver" -w || fail "the uninstaller did not end"
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
[[ ! -e $menu ]] || fail "left behind in the Start menu: $(find "$menu")"
if grep -n -i 'sovaki' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; then
  fail "left behind in the registry"
fi
