#!/usr/bin/env bash
# Runs the built program on its own X server and session bus with accessibility on, and listens
# over AT-SPI to what it tells screen readers while the keys are worked by keyboard.
#   results_spoken.sh PROGRAM QT_VERSION PI_PLACES READING_PIECE
# PI_PLACES is the count of π's places as German writes it («50.000»): the places searched, and
# the length of the π key's text; READING_PIECE the characters screen readers are given of a text
# at once.
set -euo pipefail

# shellcheck source=tests/window/session_steps.sh
. "$(dirname "$0")/session_steps.sh"

program=$1
qt_version=$2
pi_places=$3
reading_piece=$4
need_tools Xvfb xdotool dbus-run-session
atspi_at_hand || skip "python3-pyatspi is not installed"
xvfb_pid=
start_work_folder xvfb_pid

start_x_server
use_x_server_alone

# On the program's own bus: the listener, once the window is there and has the focus.
#   listen QT_VERSION PI_PLACES READING_PIECE
listen() {
  local window
  window=$(find_window)
  [ -n "$window" ] || fail "no window"
  xdotool windowfocus --sync "$window" || true
  atspi_script listen_for_results.py "$1" "$2" "$3"
}
export -f listen
with_accessible_program "$program" listen "$qt_version" "$pi_places" "$reading_piece"
echo "results spoken: all checks passed"
