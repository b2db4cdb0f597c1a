#!/usr/bin/env bash
# Runs the built program on a Wayland compositor without a screen (weston's headless backend),
# with no X server and no DISPLAY: the window must come up on Qt's own Wayland platform, its keys
# pressed over AT-SPI must give the right display, and a screenshot of the compositor must show
# the window. Leaves the screenshot in the build folder.
#   on_wayland.sh PROGRAM SCREENSHOT DIGIT_FILE_NAME
set -euo pipefail

# shellcheck source=tests/window/session_steps.sh
. "$(dirname "$0")/session_steps.sh"

program=$1
screenshot=$2
digit_file_name=$3
need_tools weston weston-screenshooter dbus-run-session convert
atspi_at_hand || skip "no python3-pyatspi"
weston_pid=
xvfb_pid=
program_pid=
start_work_folder weston_pid xvfb_pid program_pid
failure_logs+=("weston=weston.log")

# The compositor's sockets go into a runtime folder of the test's own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE
socket=zirkulon-test

# Weston 10 (Debian 12) names its backends by their modules and draws with --use-pixman;
# weston 14 (Debian 13) has short names and --renderer. Without a renderer headless draws
# nothing, and the screenshot would be empty.
weston_help=$(weston --help 2>&1 || true)
if grep -q 'headless-backend.so' <<<"$weston_help"; then
  backend=(--backend=headless-backend.so --use-pixman)
else
  backend=(--backend=headless --renderer=pixman)
fi
# A plain background and no panel, so that the screenshot shows the window on one colour.
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
EOF
# --debug lets clients of the compositor take screenshots.
weston "${backend[@]}" --width=1024 --height=768 --socket="$socket" --config="$work/weston.ini" \
  --debug >"$work/weston.log" 2>&1 &
# shellcheck disable=SC2034 # ended at exit by start_work_folder, which has its name
weston_pid=$!
wait_until test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"
export WAYLAND_DISPLAY=$socket

# Writes the paths of the Qt plugins that the program of program_pid has loaded to $work/plugins.
list_loaded_plugins() {
  grep -o '/[^ ]*libq[a-z-]*\.so' "/proc/$program_pid/maps" | sort -u >"$work/plugins"
}
export -f list_loaded_plugins

# On the program's own bus, for AT-SPI: keys, the display and its window size. Then what it has
# loaded: Qt's Wayland platform and not its X11 one. Then a screenshot, and «Beenden».
#   press_keys_and_quit STEP...
press_keys_and_quit() {
  atspi_script press_keys_over_atspi.py "$@" "Pi=3,14159..." size >"$work/size"
  list_loaded_plugins
  (cd "$work" && weston-screenshooter) || echo "weston-screenshooter failed" >&2
  atspi_script press_keys_over_atspi.py Beenden
  wait_for_program
  [ "$program_code" -eq 0 ] || fail "«Beenden» ended the program with $program_code"
}
export -f press_keys_and_quit
with_accessible_program "$program" press_keys_and_quit "2,Plus,3,Mal,4,Gleich=20" \
  "Löschen,7,Komma,5,Minus,2,Gleich=5,5"

grep -v dbus-daemon "$work/session.log" | sed 's/^/  /' || true
grep -q 'platforms/libqwayland' "$work/plugins" || fail "no Wayland platform: $(cat "$work/plugins")"
grep -q 'platforms/libqxcb' "$work/plugins" && fail "the X11 platform was loaded"

# The screenshot: trimmed of the background, what is left is the window with its frame.
shot=$(find "$work" -maxdepth 1 -name 'wayland-screenshot*.png' | head -n1)
[ -n "$shot" ] || fail "no screenshot"
cp "$shot" "$screenshot"
read -r width height <"$work/size"
read -r shown_width shown_height <<<"$(convert "$shot" -trim -format '%w %h' info:)"
echo "  window ${width}x$height, on the screenshot ${shown_width}x$shown_height with its frame"
((shown_width >= width && shown_width <= width + 64 && shown_height >= height &&
  shown_height <= height + 96)) || fail "the screenshot does not show the window"

# Without Qt's Wayland platform: a copy of the program whose qt.conf gives Qt a plugin folder
# like the installed one, less the Wayland platform. With no X server to fall back to, the
# program says in German what is missing before Qt starts, and ends with 1.
plugins=$(dirname "$(dirname "$(grep -m1 'platforms/libqwayland' "$work/plugins")")")
mkdir -p "$work/app" "$work/qt/plugins/platforms"
for folder in "$plugins"/*/; do
  [ "$(basename "$folder")" = platforms ] || ln -s "$folder" "$work/qt/plugins/"
done
find "$plugins/platforms" -maxdepth 1 -name '*.so' ! -name 'libqwayland*' \
  -exec ln -s {} "$work/qt/plugins/platforms/" \;
cp "$program" "$(dirname "$program")/$digit_file_name" "$work/app/"
printf '[Paths]\nPrefix=%s\n' "$work/qt" >"$work/app/qt.conf"
without_wayland=$work/app/$(basename "$program")
start_program "$without_wayland"
program_ends || fail "without Qt's Wayland platform the program did not end"
[ "$program_code" -eq 1 ] ||
  fail "without Qt's Wayland platform the program ended with $program_code, not 1"
{ [ "$(head -n1 "$work/program.err")" = "zirkulon: Das Fenster kann nicht geöffnet werden: \
Für die Wayland-Sitzung „$socket“ fehlt Qts Wayland-Plattform aus dem Paket „qt6-wayland“, und \
DISPLAY ist nicht gesetzt." ] &&
  [ "$(sed -n 2p "$work/program.err")" = \
    "Installieren Sie das Paket „qt6-wayland“: sudo apt install qt6-wayland" ]; } ||
  fail "without Qt's Wayland platform the program said other things"

# Where an X server is there too (XWayland on a desktop), Qt would go on to X11 after saying in
# English that it found no Wayland platform: the program starts Qt on X11 at once, and the window
# comes up there with nothing said.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  start_x_server
  export DISPLAY=$x_display
  start_program "$without_wayland"
  window=$(find_window)
  list_loaded_plugins || true
  end_process program_pid
  end_process xvfb_pid
  unset DISPLAY
  [ -n "$window" ] || fail "without Qt's Wayland platform no window came up on the X server"
  grep -q 'platforms/libqxcb' "$work/plugins" || fail "not on X11: $(cat "$work/plugins")"
  [ ! -s "$work/program.err" ] || fail "on X11 without Qt's Wayland platform the program said:"
else
  echo "note: Xvfb or xdotool is missing, the fall back to X11 is not tried"
fi

echo "on Wayland: all checks passed"
