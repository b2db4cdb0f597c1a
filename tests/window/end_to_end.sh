#!/usr/bin/env bash
# Runs the built program on its own X server: clicks keys, copies the display, searches, quits;
# then starts copies of the program with a bad digit file and without one, on the X server and
# where no window can be shown.
#   end_to_end.sh PROGRAM SCREENSHOT PRINT_CONTROL_PLACES DIGIT_FILE_NAME PI_PLACES READING_PIECE
# PI_PLACES is the count of π's places the build computes, and the length of the π key's text;
# READING_PIECE the characters screen readers are given of a text at once.
set -euo pipefail

# shellcheck source=tests/window/session_steps.sh
. "$(dirname "$0")/session_steps.sh"

program=$1
screenshot=$2
places_tool=$3
digit_file_name=$4
pi_length=$5
reading_piece=$6
need_tools Xvfb xdotool xclip
xvfb_pid=
program_pid=
start_work_folder program_pid xvfb_pid

# The screenshots are a by-product: without ImageMagick the checks run all the same.
screenshot_of() {
  if command -v import >/dev/null; then
    import -window "$1" "$2"
  else
    echo "note: import is not installed, no screenshot $2"
  fi
}

start_x_server
use_x_server_alone

read_control_places "$places_tool"

# The program handles the clicks in its own time: wait until the selection holds the text, as
# another program would paste it (primary is the X11 selection).
#   expect_in clipboard|primary EXPECTED WHAT
expect_in() {
  local selection=$1 expected=$2 what=$3
  wait_until selection_holds "$selection" "$expected" && return 0
  fail "$what put '$(selection_text "$selection" | head -c 80)' in $selection, not '$expected'"
}

start_program "$program"
window=$(find_window)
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
pi_text=$(sed '1s/\./,/' "$digit_file" | head -c "$pi_length")
expect_in clipboard "$pi_text" "the π key"

# The X11 selection: a double-click on π's digits selects them, after "3,", and offers them to
# other programs; a middle click pastes the selection where it clicks.
# shellcheck disable=SC2086
xdotool mousemove --sync --window "$window" ${place_of[Readout]} click --repeat 2 --delay 60 1
expect_in primary "${pi_text:2}" "a double-click on π"
# Into the cleared display, where there is room: the click is left of «0,», at its start.
click C
# xclip claims the selection after it has gone to the background: wait until it holds it, or the
# click may still paste the program's own selection of π.
printf 'xyz' | xclip -selection primary
expect_in primary "xyz" "xclip"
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

# A login that sets no locale (no LANG, as su - gives on a new Debian 13): the program starts
# without Qt's English lines about the C locale, and its numbers follow the number settings.
start_program "$program" LANG=
window=$(find_window)
[ -n "$window" ] || fail "no window without LANG"
click 1 . 5 Kopieren
expect_in clipboard "1,5" "1 . 5 without LANG"
click Beenden
wait_for_program
! grep -q 'locale' "$work/program.err" ||
  fail "without LANG the program said: $(cat "$work/program.err")"

# A screen reader reads the display over AT-SPI: the program on a session bus of its own, with
# accessibility on, and the π text in its display.
#   read_pi_over_atspi READING_PIECE X Y
read_pi_over_atspi() {
  local window
  window=$(find_window)
  xdotool mousemove --sync --window "$window" "$2" "$3" click 1
  atspi_script read_display_over_atspi.py "$work/pi_text" "$1"
}
export -f read_pi_over_atspi
if atspi_at_hand; then
  printf '%s' "$pi_text" >"$work/pi_text"
  # shellcheck disable=SC2086
  with_accessible_program "$program" read_pi_over_atspi "$reading_piece" ${place_of[π]}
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
  box=$(find_window)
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
