# shellcheck shell=bash disable=SC2154  # out is lib.sh's, set by begin_test
# A private CUPS scheduler for the printing tests, sourced after lib.sh's
# begin_test: its files in the test's folder, its socket there too, so that
# no printer of the machine or of another run takes part. Running one needs
# root.
#
# print_scheduler_socket: the socket the scheduler listens on; exported as
# CUPS_SERVER by the caller when programs must look there before it starts.
print_scheduler_socket() { echo "$out/cups.sock"; }

# start_print_scheduler SERVER_BIN [FILES_LINE...]: writes the scheduler's
# configuration (its filters and backends from SERVER_BIN, each FILES_LINE
# added to cups-files.conf), starts it, ends it with the test, and waits
# until it answers; sets CUPS_SERVER to its socket.
start_print_scheduler() {
  local server_bin=$1
  shift
  local socket
  socket=$(print_scheduler_socket)
  mkdir -p "$out"/{spool,cache,state,log,tmp}
  # The filters run as the unprivileged lp user and write their files here.
  chmod 1777 "$out/tmp"
  cat > "$out/cupsd.conf" <<CONF
Listen $socket
WebInterface No
Browsing No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat > "$out/cups-files.conf" <<CONF
ServerRoot $out
RequestRoot $out/spool
CacheDir $out/cache
StateDir $out/state
TempDir $out/tmp
AccessLog $out/log/access_log
ErrorLog $out/log/error_log
PageLog $out/log/page_log
ServerBin $server_bin
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
CONF
  local line
  for line in "$@"; do echo "$line" >> "$out/cups-files.conf"; done

  cupsd -f -c "$out/cupsd.conf" -s "$out/cups-files.conf" &
  print_scheduler_pid=$!
  trap end_print_scheduler EXIT
  export CUPS_SERVER=$socket
  for _ in $(seq 1 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  lpstat -r >/dev/null 2>&1 || fail "the private print scheduler did not start"
}

end_print_scheduler() {
  kill "$print_scheduler_pid" 2>/dev/null || true
  if [ -n "${SOVAKI_PID:-}" ]; then kill "$SOVAKI_PID" 2>/dev/null || true; fi
}

# add_print_queue NAME LPADMIN_ARGUMENT...: makes the queue NAME, enabled and
# the default. A scheduler that has just begun to answer may still drop the
# next connection while it finishes starting; the queue is made once it
# takes it.
add_print_queue() {
  local name=$1
  shift
  for _ in $(seq 1 25); do
    lpadmin -p "$name" -E "$@" 2>"$out/lpadmin.txt" && break
    sleep 0.2
  done
  lpstat -p "$name" >/dev/null 2>&1 || fail "the queue $name could not be made: $(cat "$out/lpadmin.txt")"
  lpadmin -d "$name"
}
