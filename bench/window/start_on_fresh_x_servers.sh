#!/usr/bin/env bash
# Starts the program again and again, each time on an X server of its own that no other client
# has used yet (as xvfb-run and CI give it), with every core kept busy, and counts the starts
# whose window did not come up. A measurement, not a test: it takes about 10 s a start.
#   start_on_fresh_x_servers.sh PROGRAM [STARTS] [LOAD]
# LOAD is the number of busy loops beside it, one per core unless given; 0 runs on an idle
# machine.
set -euo pipefail

program=$(realpath "$1")
starts=${2:-20}
load=${3:-$(nproc)}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || {
    echo "$tool is not installed" >&2
    exit 1
  }
done
work=$(mktemp -d)
load_pids=()
xvfb_pid=
program_pid=

stop() {
  local pid
  for pid in "${load_pids[@]}" $program_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT

for _ in $(seq "$load"); do
  (while :; do :; done) &
  load_pids+=($!)
done

# The window's first paint may be slow on a busy machine; the abort comes before it.
alive_seconds=5
failures=0
for start in $(seq "$starts"); do
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || {
    echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
  }
  display=":$(head -n1 "$work/display")"

  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" \
    >"$work/program.log" 2>&1 &
  program_pid=$!
  # No other client touches the server until the program has had its time alone: another
  # client would keep the server from resetting when the program's first connection closes.
  for _ in $(seq $((alive_seconds * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  outcome=
  if ! kill -0 "$program_pid" 2>/dev/null; then
    code=0
    wait "$program_pid" || code=$?
    outcome="ended with exit code $code: $(head -n1 "$work/program.log")"
  elif ! DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name '^Zirkulon 1.0$' \
    >/dev/null; then
    outcome="no window within 60 s"
  fi
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=

  if [ -n "$outcome" ]; then
    failures=$((failures + 1))
    echo "start $start on $display: $outcome"
  fi
done
echo "$((starts - failures)) of $starts starts came up ($load busy loops beside them)"
[ "$failures" -eq 0 ]
