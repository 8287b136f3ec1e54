#!/usr/bin/env bash
# What a real screen reader says: Orca in the program's X server, its speech
# through speech-dispatcher's generic module, which writes each utterance to
# a file instead of a sound device. Keys go to the window as a person presses
# them; after each, the test waits for what Orca must say. Leaves the whole
# transcript in OUTPUT_DIR/spoken.txt.
# Usage (inside an X server): screen_reader.sh SOVAKI OUTPUT_DIR
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
begin_test "$@"

for tool in orca speech-dispatcher; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh --test)"
done

# A session bus of our own, on which the accessibility bus starts on demand.
if [ -z "${SOVAKI_OWN_SESSION_BUS:-}" ]; then
  exec env SOVAKI_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

# Every setting in folders of the test's own: speech-dispatcher's, Orca's,
# and ALSA's, whose null device takes the sound that nothing plays.
spoken=$out/spoken.txt
export HOME=$out/home XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data \
  XDG_RUNTIME_DIR=$out/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$out/speech-log"
mkdir -m 700 "$XDG_RUNTIME_DIR"
: >"$spoken"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogDir "$out/speech-log"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "ja"
AudioOutputMethod "alsa"
Timeout 5
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/transcript.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
GenericLanguage "ja" "japanese" "utf-8"
GenericLanguage "en" "english" "utf-8"
AddVoice "ja" "FEMALE1" "transcript"
AddVoice "en" "FEMALE1" "transcript"
CONF

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

stop_all() {
  [ -n "${orca_pid:-}" ] && kill "$orca_pid" 2>/dev/null
  [ -n "${SOVAKI_PID:-}" ] && kill "$SOVAKI_PID" 2>/dev/null
  # Orca started speech-dispatcher, which would linger a few seconds.
  local pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
  return 0
}
trap stop_all EXIT

# hear TEXT [SECONDS]: waits until Orca has said a line containing TEXT since
# the last key, failing with the transcript after SECONDS (ten unless told).
said_before=0
hear() {
  local tries=$((${2:-10} * 10))
  for _ in $(seq 1 "$tries"); do
    tail -n +"$((said_before + 1))" "$spoken" | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "--- spoken since the last key:" >&2
  tail -n +"$((said_before + 1))" "$spoken" >&2
  fail "Orca did not say: $1"
}

# press KEY EXPECTED...: presses KEY and waits for each EXPECTED text.
press() {
  local key=$1
  shift
  said_before=$(wc -l <"$spoken")
  echo "== $key" >>"$out/keys.txt"
  xdotool key "$key"
  for text in "$@"; do hear "$text"; done
  {
    echo "== $key"
    tail -n +"$((said_before + 1))" "$spoken"
  } >>"$out/walk.txt"
}

timeout 110 orca --replace --debug-file="$out/orca-debug.txt" >"$out/orca.log" 2>&1 &
orca_pid=$!
# Orca greets once its speech is up.
hear "" 30
start_sovaki "$at_time" "2026-12-20 12:00:00" "$bin"
# The window's first focus: the first button, which tells the month shown.
hear "今月" 20

# Back from the first button into the day grid: the month, and today with
# its month.
press shift+Tab "2026年12月." "2026年12月20日 日曜日 仏滅 旧暦11月12日 今日"
press Right "21日 月曜日 大安 旧暦11月13日"
press Left "20日 日曜日 仏滅 旧暦11月12日 今日"
press Down "26日 土曜日 仏滅 旧暦11月18日"
# A month step keeps the day and names the new month first.
press Next "2027年1月26日 火曜日 赤口 旧暦12月19日"
press Home "2026年12月20日 日曜日 仏滅 旧暦11月12日 今日"
press ctrl+h "祝日を表示 オン"
press ctrl+h "祝日を表示 オフ"
# On a button, its press tells the month it brought.
press shift+Tab "七曜"
press shift+Tab "翌月"
press space "2027年1月"
press space "2027年2月"

stop_all
trap - EXIT
echo "screen reader: ok"
