#!/usr/bin/env bash
# Runs the built program on its own X server and session bus with accessibility on, and listens
# over AT-SPI to what it tells screen readers while the keys are worked by keyboard.
#   results_spoken.sh PROGRAM QT_VERSION
set -euo pipefail

program=$1
qt_version=$2
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if ! [ -x /usr/bin/python3 ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed"
  exit 77
fi
work=$(mktemp -d)
xvfb_pid=

cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the fd.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The program and the listener on a session bus of their own, which starts the AT-SPI bus.
code=0
dbus-run-session -- bash -c '
  env -u LC_ALL LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" \
    >"$1/program.log" 2>&1 &
  program=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Zirkulon 1.0\$" | head -n1)
  [ -n "$window" ] || { echo "FAIL: no window" >&2; kill "$program"; exit 1; }
  xdotool windowfocus --sync "$window" || true
  /usr/bin/python3 "$2" "$3"
  code=$?
  kill "$program"
  wait "$program" 2>/dev/null
  exit "$code"' "$program" "$work" "$(dirname "$0")/listen_for_results.py" "$qt_version" \
  2>"$work/bus.log" || code=$?
if [ "$code" -ne 0 ]; then
  grep -v dbus-daemon "$work/bus.log" >&2 || true
  sed 's/^/  program: /' "$work/program.log" >&2
  exit "$code"
fi
echo "results spoken: all checks passed"
