#!/usr/bin/env bash
# For the sanitizer build: the program started as by hand, with no sanitizer options and no
# session bus, on an X server of its own, and closed with «Beenden», ends with 0 and reports no
# leak; a program with a leak of its own planted beside the same Qt set-up has it reported.
#   leak_check.sh PROGRAM PLANTED_LEAK PRINT_CONTROL_PLACES
set -euo pipefail

program=$1
planted_leak=$2
places_tool=$3
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# As a person starts it from a terminal: none of the sanitizers' variables, no session bus.
as_by_hand() {
  env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS -u DBUS_SESSION_BUS_ADDRESS \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$(head -n1 "$work/display")" "$@" \
    >/dev/null 2>"$work/err" &
  program_pid=$!
}

# Waits for the program to end and sets code to its exit code.
wait_for_program() {
  for _ in $(seq 300); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within 30 seconds"
  code=0
  wait "$program_pid" || code=$?
  program_pid=
}

as_by_hand "$program"
export DISPLAY=":$(head -n1 "$work/display")"
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zirkulon 1.0$' | head -n1)
[ -n "$window" ] || fail "no window"
# shellcheck disable=SC2046
xdotool mousemove --sync --window "$window" $("$places_tool" | sed -n 's/^Beenden //p') click 1
wait_for_program
grep -qE 'LeakSanitizer|Suppressions used' "$work/err" && fail "leaks reported after «Beenden»"
[ "$code" -eq 0 ] || fail "«Beenden» ended the program with $code"

as_by_hand "$planted_leak"
wait_for_program
[ "$code" -ne 0 ] || fail "the planted leak ended its program with 0"
grep -q 'Direct leak of 77 byte(s) in 1 object(s)' "$work/err" && grep -q LeakOnPurpose "$work/err" ||
  fail "the planted leak was not reported"
[ "$(grep -c '^Direct leak\|^Indirect leak' "$work/err")" -eq 1 ] ||
  fail "leaks reported besides the planted one"

echo "leak check: all checks passed"
