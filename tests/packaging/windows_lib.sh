# shellcheck shell=bash
# Helpers for the Windows packages' tests: a fresh Wine prefix that speaks
# Japanese, as a Japanese Windows does, and the wait for Sovaki's window.
# A test script starts with
#   set -euo pipefail
#   . "$(dirname "$0")/windows_lib.sh"
#   fresh_wine WORK-FOLDER

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

fail() {
  echo "FAIL: $*" >&2
  "$wineserver" -k 2>/dev/null || true
  exit 1
}

# fresh_wine WORK-FOLDER: empties WORK-FOLDER, sets work to its absolute
# path, and makes a new Wine prefix in it.
fresh_wine() {
  rm -rf "$1"
  mkdir -p "$1/locale"
  work=$(cd "$1" && pwd)
  export WINEPREFIX=$work/prefix
  export WINEARCH=win64
  export WINEDEBUG=-all
  # No Mono or Gecko prompt, and no entries in the host desktop's menu for
  # the links an installer makes.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # Wine takes its language from the Unix locale: a private Japanese one.
  localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8"
  export LOCPATH=$work/locale LANG=ja_JP.UTF-8
  unset LC_ALL
  "$wine" wineboot --init >/dev/null 2>&1
}

# wait_for_window: waits for Sovaki's main window, takes its picture as
# $work/window.png, and ends every process of the prefix.
wait_for_window() {
  local window=
  for _ in $(seq 1 60); do
    window=$(xwininfo -root -tree | grep -F '"Sovaki": ("sovaki.exe"' || true)
    [[ -n $window ]] && break
    sleep 1
  done
  [[ -n $window ]] || fail "Sovaki showed no window"
  sleep 2
  import -window root "$work/window.png"
  "$wineserver" -k
  "$wineserver" -w
}
