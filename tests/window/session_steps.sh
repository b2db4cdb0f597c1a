# shellcheck shell=bash
# Steps of the scripts that run the built program on a display of their own: an X server, the
# program started and awaited, its window and its controls, and a session bus on which screen
# readers' view of it is read. Sourced, not run; brings check_steps.sh along.

session_steps=$(realpath "${BASH_SOURCE[0]}")
# shellcheck source=tests/check_steps.sh
. "$(dirname "$session_steps")/../check_steps.sh"

# Where start_program puts what the program writes; fail shows it.
failure_logs=("program=program.out" "program stderr=program.err")

# Starts an X server of the script's own: Xvfb picks a free display number and writes it to the
# fd once it takes clients. Sets xvfb_pid, and x_display to ":NUMBER"; fails when no number came
# in time, and while the script's last X server still runs (end_process xvfb_pid ends it): its
# PID would be lost, and the server would outlive the script.
start_x_server() {
  [ -z "${xvfb_pid:-}" ] || fail "start_x_server: the X server of PID $xvfb_pid still runs"
  local number=$work/x_display
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until test -s "$number" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  x_display=":$(head -n1 "$number")"
}

# Sends the program and the tools to the X server of start_x_server alone, as on a desktop with
# X11 only.
use_x_server_alone() {
  export DISPLAY=$x_display QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# Ends the process whose PID the variable holds, if it holds one, and empties the variable.
#   end_process PID_VARIABLE
end_process() {
  local -n process_id=$1
  if [ -n "${process_id:-}" ]; then
    kill "$process_id" 2>/dev/null || true
    wait "$process_id" 2>/dev/null || true
  fi
  process_id=
}

# Whether the process of the PID has ended.
#   has_ended PID
has_ended() {
  ! kill -0 "$1" 2>/dev/null
}

# Starts the program in the background with German number settings (the decimal separator is
# ","), its output in $work/program.out and program.err; sets program_pid.
#   start_program PROGRAM [VARIABLE=VALUE...]
start_program() {
  env -u LC_ALL LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 "${@:2}" "$1" \
    >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
}

# Waits for the program of program_pid to end. Once it has, sets program_code to its exit code
# and empties program_pid; returns 1 if it still runs when the script's patience is up.
program_ends() {
  wait_until has_ended "$program_pid" || return 1
  # shellcheck disable=SC2034 # for the caller
  program_code=0
  # shellcheck disable=SC2034
  wait "$program_pid" || program_code=$?
  program_pid=
}

# As program_ends, but fails while the program still runs.
wait_for_program() {
  program_ends || fail "the program did not end within $ZIRKULON_TEST_PATIENCE seconds"
}

# Prints the id of the program's visible window, or of a message box of its (they have the
# window's title), once there is one; nothing if none comes in time.
find_window() {
  timeout "$ZIRKULON_TEST_PATIENCE" xdotool search --sync --onlyvisible --name '^Zirkulon 1.0$' | head -n1 || true
}

# What an X selection holds, as another program would paste it: clipboard, or primary (the text
# last selected); nothing when no program offers it within the patience.
#   selection_text clipboard|primary
selection_text() {
  timeout "$ZIRKULON_TEST_PATIENCE" xclip -o -selection "$1" 2>/dev/null || true
}

# Whether the X selection holds the text.
#   selection_holds clipboard|primary TEXT
selection_holds() {
  [ "$(selection_text "$1")" = "$2" ]
}

# Reads where the controls sit, in pixels inside the window, from the build's tool that prints
# their centres: by caption for the keys and by object name for the other controls.
#   read_control_places PRINT_CONTROL_PLACES
read_control_places() {
  declare -gA place_of=()
  local name x y
  while read -r name x y; do
    place_of[$name]="$x $y"
  done < <("$1")
}

# Clicks the controls in turn, in the window $window.
#   click NAME...
click() {
  local name
  for name in "$@"; do
    [ -n "${place_of[$name]:-}" ] || fail "no control $name"
    # The caller's window; a control's place is two words, x and y.
    # shellcheck disable=SC2154,SC2086
    xdotool mousemove --sync --window "$window" ${place_of[$name]} click 1
    sleep 0.05
  done
}

# Whether screen readers' view can be read here: python3 with pyatspi, and dbus-run-session.
atspi_at_hand() {
  [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null &&
    command -v dbus-run-session >/dev/null
}

# Runs one of the AT-SPI scripts beside this file; their module is found there too, and no
# compiled copy of it is left in the source folder.
#   atspi_script NAME [ARGUMENT...]
atspi_script() {
  /usr/bin/python3 -B "$(dirname "$session_steps")/$1" "${@:2}"
}

# Starts the program on a session bus of its own, which starts the AT-SPI bus, with accessibility
# on, and runs the command there: a function of the script made known with export -f, in a shell
# with these steps and $work. Ends the program then, if it still runs. Fails, with what the
# session wrote on standard error, unless the command succeeds.
#   with_accessible_program PROGRAM COMMAND [ARGUMENT...]
with_accessible_program() {
  # The command is for the shell on the bus; this one expands nothing in it.
  # shellcheck disable=SC2016
  work=$work dbus-run-session -- bash -c '
    set -euo pipefail
    . "$0"
    failure_logs=()
    program_pid=
    trap "end_process program_pid" EXIT
    start_program "$1" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "${@:2}"' "$session_steps" "$@" 2>"$work/session.log" ||
    fail "on the program's own session bus:"$'\n'"$(grep -v dbus-daemon "$work/session.log")"
}
