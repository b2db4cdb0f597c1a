#!/usr/bin/env bash
# For the sanitizer build: the program started as by hand, with no sanitizer options and no
# session bus, on an X server of its own, and closed with «Beenden», ends with 0 and reports no
# leak; so does it after its warning box was worked by keyboard while a screen reader's key
# listener heard the keys. A program with a leak of its own planted beside the same Qt set-up has
# it reported.
#   leak_check.sh PROGRAM PLANTED_LEAK PRINT_CONTROL_PLACES
set -euo pipefail

# shellcheck source=tests/window/session_steps.sh
. "$(dirname "$0")/session_steps.sh"

program=$1
planted_leak=$2
places_tool=$3
need_tools Xvfb xdotool
xvfb_pid=
program_pid=
start_work_folder program_pid xvfb_pid
start_x_server
# The build's tool runs with the test's sanitizer options, before they go.
read_control_places "$places_tool"
# Where start_program has the sanitizers report, and fail shows.
errors=$work/program.err

# As a person starts it from a terminal: none of the sanitizers' variables, no session bus.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY \
  QT_QPA_PLATFORM
export DISPLAY=$x_display

start_program "$program"
window=$(find_window)
[ -n "$window" ] || fail "no window"
click Beenden
wait_for_program
grep -qE 'LeakSanitizer|Suppressions used' "$errors" && fail "leaks reported after «Beenden»"
[ "$program_code" -eq 0 ] || fail "«Beenden» ended the program with $program_code"

# With a screen reader's key listener on the session bus, as a screen reader user has it: the
# warning box worked by keyboard and closed by Return, then «Beenden».
#   work_the_box_under_a_key_listener
work_the_box_under_a_key_listener() {
  local window
  window=$(find_window)
  [ -n "$window" ] || fail "no window"
  xdotool windowfocus --sync "$window" || true
  atspi_script close_box_under_key_listener.py
  wait_for_program
  [ "$program_code" -eq 0 ] || fail "«Beenden» ended the program with $program_code"
}
export -f work_the_box_under_a_key_listener
if atspi_at_hand; then
  with_accessible_program "$program" work_the_box_under_a_key_listener
  grep -qE 'LeakSanitizer|Suppressions used' "$errors" &&
    fail "leaks reported after the warning box under a key listener"
else
  echo "note: python3-pyatspi or dbus-run-session is missing, no run with a key listener"
fi

start_program "$planted_leak"
wait_for_program
[ "$program_code" -ne 0 ] || fail "the planted leak ended its program with 0"
{ grep -q 'Direct leak of 77 byte(s) in 1 object(s)' "$errors" &&
  grep -q LeakOnPurpose "$errors"; } || fail "the planted leak was not reported"
[ "$(grep -c '^Direct leak\|^Indirect leak' "$errors")" -eq 1 ] ||
  fail "leaks reported besides the planted one"

echo "leak check: all checks passed"
