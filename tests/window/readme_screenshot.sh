#!/usr/bin/env bash
# The README opens with a screenshot of the window, doc/zirkulon-window.png: this makes it anew
# from the built program, on an X server of its own, worked by keyboard as a user would (a search
# for 14159, then π's key and "Kopieren"), and fails when the committed one shows anything else.
# Qt's releases draw the same window with other pixels, so the committed one names the Qt that
# drew it, and is compared where that Qt draws; elsewhere the test is skipped. Either way it
# leaves the new screenshot in the build folder, with which to replace the committed one.
#   readme_screenshot.sh PROGRAM COMMITTED NEW QT_VERSION DIGIT_FILE_NAME PI_PLACES
set -euo pipefail

# shellcheck source=tests/window/session_steps.sh
. "$(dirname "$0")/session_steps.sh"

program=$1
committed=$2
new=$3
qt="Qt $4"
digit_file=$(dirname "$program")/$5
pi_length=$6
need_tools Xvfb xdotool xclip import compare convert identify
xvfb_pid=
program_pid=
start_work_folder program_pid xvfb_pid

start_x_server
use_x_server_alone
# The pointer out of the window's way, which would light up a key under it and show its tooltip.
xdotool mousemove --sync 1023 767

start_program "$program"
window=$(find_window)
[ -n "$window" ] || fail "no window"
xdotool windowfocus --sync "$window" || true
# The focus starts in the search box. From there Tab goes to "Suchen", "Kopieren" and π. The
# focus ends on a key, so that no text cursor blinks in the picture.
xdotool type --delay 20 14159
xdotool key Return Tab Tab Tab space shift+Tab space

# "Kopieren" has copied π once the program has done all that.
pi_text=$(sed '1s/\./,/' "$digit_file" | head -c "$pi_length")
wait_until selection_holds clipboard "$pi_text" || fail "the clipboard did not come to hold π"

# The window once it has drawn all of that: two screenshots in a row the same.
#   screenshot FILE
screenshot() {
  import -window "$window" "$work/shot.png" &&
    convert "$work/shot.png" -set comment "$qt" -define png:exclude-chunks=date,time "$1"
}
same_pixels() {
  compare -metric AE "$1" "$2" null: 2>/dev/null
}
drawn() {
  cp "$new" "$work/before.png" && screenshot "$new" && same_pixels "$work/before.png" "$new"
}
screenshot "$new" || fail "no screenshot of the window"
wait_until drawn || fail "the window kept changing"

[ -f "$committed" ] || fail "no screenshot $committed; the one this build drew is $new"
drawn_by=$(identify -format '%c' "$committed")
[ "$drawn_by" = "$qt" ] ||
  skip "the README's screenshot was drawn by $drawn_by, this build's by $qt" \
    "(left in the build folder as $(basename "$new"))"
same_pixels "$committed" "$new" ||
  fail "the window differs from the README's screenshot; if that is meant, cp $new $committed"
echo "README screenshot: the window as $committed shows it"
