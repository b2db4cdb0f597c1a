#!/usr/bin/env bash
# Starts the program again and again, each time on an X server of its own that no other client
# has used yet (as xvfb-run and CI give it), with every core kept busy, and counts the starts
# whose window did not come up. A measurement, not a test: it takes about 10 s a start.
#   start_on_fresh_x_servers.sh PROGRAM [STARTS] [LOAD]
# LOAD is the number of busy loops beside it, one per core unless given; 0 runs on an idle
# machine.
set -euo pipefail

# The test scripts' steps for the program on an X server of its own.
# shellcheck source=tests/window/session_steps.sh
. "$(dirname "$0")/../../tests/window/session_steps.sh"

program=$(realpath "$1")
starts=${2:-20}
load=${3:-$(nproc)}
need_tools Xvfb xdotool
load_pids=()
xvfb_pid=
program_pid=
start_work_folder load_pids program_pid xvfb_pid

for _ in $(seq "$load"); do
  (while :; do :; done) &
  load_pids+=($!)
done

# The window's first paint may be slow on a busy machine; the abort comes before it.
alive_seconds=5
# Qt picks its platform itself, as under xvfb-run.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for start in $(seq "$starts"); do
  start_x_server 30
  export DISPLAY=$x_display

  start_program "$program"
  # No other client touches the server until the program has had its time alone: another
  # client would keep the server from resetting when the program's first connection closes.
  outcome=
  if program_ends_within "$alive_seconds"; then
    outcome="ended with exit code $program_code: $(head -n1 "$work/program.err")"
  elif [ -z "$(find_window 60)" ]; then
    outcome="no window within 60 s"
  fi
  end_process program_pid
  end_process xvfb_pid

  [ -z "$outcome" ] || complain "start $start on $x_display: $outcome"
done
# complain has counted the failed starts.
echo "$((starts - failures)) of $starts starts came up ($load busy loops beside them)"
[ "$failures" -eq 0 ]
