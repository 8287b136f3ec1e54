#!/usr/bin/env bash
# Runs COMMAND, in this process, with its clock and that of every program it
# starts moved to DATE and running on from there: libfaketime preloaded, told
# the offset from now. The faketime command does the same through a
# semaphore and shared memory named by its own process number; killed, it
# leaves them behind, and a later faketime given the same number fails
# ("sem_open: File exists"), which on a busy machine happens within a run.
# The library alone takes such a leftover in its stride.
# Usage: at_time.sh DATE COMMAND...
set -euo pipefail
offset=$(($(date -d "$1" +%s) - $(date +%s)))
shift
# $LIB is the dynamic loader's, the library folder of the program's ABI.
# shellcheck disable=SC2016
LD_PRELOAD='/usr/$LIB/faketime/libfaketime.so.1' FAKETIME=$(printf '%+d' "$offset") exec "$@"
