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
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || {
    echo "$tool is not installed" >&2
    exit 1
  }
done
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
failures=0
for start in $(seq "$starts"); do
  start_x_server 30

  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$x_display" "$program" \
    >"$work/program.out" 2>&1 &
  program_pid=$!
  # No other client touches the server until the program has had its time alone: another
  # client would keep the server from resetting when the program's first connection closes.
  outcome=
  if program_ends_within "$alive_seconds"; then
    outcome="ended with exit code $program_code: $(head -n1 "$work/program.out")"
  elif [ -z "$(DISPLAY=$x_display find_window 60)" ]; then
    outcome="no window within 60 s"
  fi
  end_process program_pid
  end_process xvfb_pid

  if [ -n "$outcome" ]; then
    failures=$((failures + 1))
    echo "start $start on $x_display: $outcome"
  fi
done
echo "$((starts - failures)) of $starts starts came up ($load busy loops beside them)"
[ "$failures" -eq 0 ]
