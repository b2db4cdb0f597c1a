#!/usr/bin/env bash
# Runs the built program on its own X server: clicks keys, copies the display, searches, quits;
# then starts copies of the program with a bad digit file and without one, on the X server and
# where no window can be shown.
#   end_to_end.sh PROGRAM SCREENSHOT PRINT_CONTROL_PLACES DIGIT_FILE_NAME PI_PLACES
# PI_PLACES is the count of π's places the build computes, and the length of the π key's text.
set -euo pipefail

program=$1
screenshot=$2
places_tool=$3
digit_file_name=$4
pi_length=$5
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Without symbolic links, as the program names its paths.
work=$(realpath "$(mktemp -d)")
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
  [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  [ -f "$work/program.err" ] && sed 's/^/  program stderr: /' "$work/program.err" >&2
  exit 1
}

# The screenshots are a by-product: without ImageMagick the checks run all the same.
screenshot_of() {
  if command -v import >/dev/null; then
    import -window "$1" "$2"
  else
    echo "note: import is not installed, no screenshot $2"
  fi
}

# A display of our own: Xvfb picks a free number and writes it to the fd.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

#   start_program PROGRAM [VARIABLE=VALUE...]
start_program() {
  # German number settings: the decimal separator is ",".
  env -u LC_ALL LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 "${@:2}" "$1" \
    >"$work/program.log" 2>"$work/program.err" &
  program_pid=$!
}

# Waits for the program to end and sets program_code to its exit code.
wait_for_program() {
  for _ in $(seq 200); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within 20 seconds"
  program_code=0
  wait "$program_pid" || program_code=$?
  program_pid=
}

find_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# Where the controls sit, in pixels inside the window: their centres, by caption for the keys
# and by object name for the other controls.
declare -A place_of
while read -r name x y; do
  place_of[$name]="$x $y"
done < <("$places_tool")

click() {
  local key
  for key in "$@"; do
    # shellcheck disable=SC2086
    [ -n "${place_of[$key]:-}" ] || fail "no control $key"
    xdotool mousemove --sync --window "$window" ${place_of[$key]} click 1
    sleep 0.05
  done
}

#   selection_text clipboard|primary
selection_text() {
  timeout 5 xclip -o -selection "$1" 2>/dev/null || true
}

# The program handles the clicks in its own time: wait until the selection holds the text, as
# another program would paste it (primary is the X11 selection).
#   expect_in clipboard|primary EXPECTED WHAT
expect_in() {
  local selection=$1 expected=$2 what=$3
  for _ in $(seq 50); do
    [ "$(selection_text "$selection")" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "$what put '$(selection_text "$selection" | head -c 80)' in $selection, not '$expected'"
}

start_program "$program"
window=$(find_window "Zirkulon 1.0")
[ -n "$window" ] || fail "no window"
xdotool windowfocus --sync "$window" || true
sleep 0.3

click Kopieren
expect_in clipboard "0," "copy after start"

click 2 + 3 X 4 = Kopieren
expect_in clipboard "20" "2 + 3 X 4 ="

click C 7 . 5 - 2 = Kopieren
expect_in clipboard "5,5" "7,5 - 2 ="

click π Kopieren
# The display holds the start of the digit file, with a comma.
digit_file=$(dirname "$program")/$digit_file_name
[ -f "$digit_file" ] || digit_file=$(dirname "$program")/../share/zirkulon/$digit_file_name
expect_in clipboard "$(sed '1s/\./,/' "$digit_file" | head -c "$pi_length")" "the π key"

# The X11 selection: a double-click on π's digits selects them, after "3,", and offers them to
# other programs; a middle click pastes the selection where it clicks.
pi_text=$(sed '1s/\./,/' "$digit_file" | head -c "$pi_length")
# shellcheck disable=SC2086
xdotool mousemove --sync --window "$window" ${place_of[Readout]} click --repeat 2 --delay 60 1
expect_in primary "${pi_text:2}" "a double-click on π"
# Into the cleared display, where there is room: the click is left of «0,», at its start.
click C
printf 'xyz' | xclip -selection primary
# shellcheck disable=SC2086
xdotool mousemove --sync --window "$window" ${place_of[Readout]} click 2
sleep 0.2
click Kopieren
expect_in clipboard "xyz0," "a middle click on «0,»"

click Sucheingabe
xdotool type --delay 20 "14159"
xdotool key Return
sleep 0.5
screenshot_of "$window" "$screenshot"

click Beenden
wait_for_program
[ "$program_code" -eq 0 ] || fail "Beenden ended the program with $program_code"

# A screen reader reads the display over AT-SPI: the program on a session bus of its own, with
# accessibility on, and the π text in its display.
if [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null &&
  command -v dbus-run-session >/dev/null; then
  printf '%s' "$pi_text" >"$work/pi_text"
  dbus-run-session -- bash -c '
    env -u LC_ALL LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" \
      >"$1/program.log" 2>"$1/program.err" &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Zirkulon 1.0\$" | head -n1)
    # shellcheck disable=SC2086
    xdotool mousemove --sync --window "$window" $2 click 1
    /usr/bin/python3 "$3" "$1/pi_text"
    code=$?
    kill "$program"
    wait "$program" 2>/dev/null
    exit "$code"' "$program" "$work" "${place_of[π]}" "$(dirname "$0")/read_display_over_atspi.py" \
    2>"$work/atspi.log" || fail "AT-SPI: $(grep -v dbus-daemon "$work/atspi.log")"
else
  echo "note: python3-pyatspi or dbus-run-session is missing, the display is not read over AT-SPI"
fi

# A copy of the program in a folder of its own, with this digit file beside it, or none.
#   program_in FOLDER [CONTENT]
program_in() {
  mkdir "$work/$1"
  cp "$program" "$work/$1/"
  [ $# -lt 2 ] || printf '%s' "$2" >"$work/$1/$digit_file_name"
  echo "$work/$1/$(basename "$program")"
}

# A path in the German quotes the program puts around it.
quoted() {
  printf '„%s“' "$1"
}

# Fails unless the program's standard error holds this text.
expect_on_stderr() {
  grep -qF -- "$1" "$work/program.err" || fail "standard error does not say: $1"
}

# Presses OK in the warning box, and expects the program to end then with exit code 1.
close_warning_box() {
  local box
  box=$(find_window "Zirkulon 1.0")
  [ -n "$box" ] || fail "no warning box"
  screenshot_of "$box" "${screenshot%.png}-$1.png"
  xdotool windowfocus --sync "$box" || true
  xdotool key Return
  wait_for_program
  [ "$program_code" -eq 1 ] || fail "after the warning about $1 the program ended with $program_code"
}

# A file beside the program that does not hold π's digits is refused, not shown as π.
start_program "$(program_in bad 'hello world')"
close_warning_box "bad-digit-file"
expect_on_stderr "$(quoted "$work/bad/$digit_file_name") enthält nicht die Ziffern von π"

# Without its digit file the program warns and ends with an error; it names both places tried.
start_program "$(program_in alone)"
close_warning_box "warning"
in_data_folder=$work/share/zirkulon/$digit_file_name
expect_on_stderr \
  "$(quoted "$work/alone/$digit_file_name") noch unter $(quoted "$in_data_folder")"

# Where no window can be shown, the program ends on its own with the warning on standard error.
for platform in offscreen minimal; do
  start_program "$work/alone/$(basename "$program")" QT_QPA_PLATFORM="$platform"
  wait_for_program
  [ "$program_code" -eq 1 ] || fail "on $platform the program ended with $program_code, not 1"
  expect_on_stderr "$(quoted "$work/alone/$digit_file_name") noch unter"
done

echo "end-to-end: all checks passed"
