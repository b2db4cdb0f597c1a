#!/usr/bin/env bash
# Runs the program with command lines that it answers without a window, with no display at all:
# had it started its window, Qt would abort for want of one. Then starts it where no display can
# be reached, which it says in German before Qt starts.
#   command_line.sh PROGRAM VERSION
set -euo pipefail

# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"

program=$1
version=$2
start_work_folder

run() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/out" 2>"$work/err" || code=$?
}

help_text=$(run --help && cat "$work/out")
[[ "$help_text" == "Aufruf: zirkulon [Optionen]"* ]] ||
  fail "--help begins with: $(head -n1 <<<"$help_text")"

# arguments | exit code | what it prints: "version", "help" (on stdout, nothing on stderr), or
# a complaint (on stderr, followed by the help text, nothing on stdout)
cases=(
  "--version|0|version"
  "-v|0|version"
  "--help|0|help"
  "-h|0|help"
  "-style fusion --version|0|version"
  "-reverse -platform offscreen -h|0|help"
  "--frob|2|Unbekannte Option „frob“."
  "--version --frob|2|Unbekannte Option „frob“."
  "-x -h|2|Unbekannte Option „x“."
  "--help=ja|2|--help und --version nehmen keinen Wert."
  # Qt's options as Qt reads them: the value in the next argument only, and -style also after "=".
  "-platform=offscreen --version|2|Qts Option „-platform“ nimmt ihren Wert als nächstes Argument: „-platform offscreen“, nicht „-platform=offscreen“."
  "-h --display=:0|2|Qts Option „--display“ nimmt ihren Wert als nächstes Argument: „--display :0“, nicht „--display=:0“."
  "-style=fusion -display :0 --version|0|version"
  "-h -style|2|Unbekannte Option „style“."
  "rechne.txt|2|Unerwartetes Argument „rechne.txt“."
)
for case in "${cases[@]}"; do
  IFS='|' read -r arguments expected_code expected <<<"$case"
  # shellcheck disable=SC2086
  run $arguments
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  case $expected in
    version) want_out="zirkulon $version" want_err="" ;;
    help) want_out=$help_text want_err="" ;;
    *) want_out="" want_err="zirkulon: $expected"$'\n\n'"$help_text" ;;
  esac
  if [ "$code" != "$expected_code" ] || [ "$out" != "$want_out" ] || [ "$err" != "$want_err" ]; then
    complain "zirkulon $arguments: exit code $code (not $expected_code)"
    echo "  stdout: $(head -c 300 <<<"$out")" >&2
    echo "  stderr: $(head -c 300 <<<"$err")" >&2
  fi
done

# A display number that no X server has taken: no socket, no lock file.
unused_x_display() {
  local n
  for n in $(seq 90 990); do
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo ":$n"
    return
  done
}

# A copy of the program without its digit file: where the platform needs no display, the start
# goes on and ends at the missing digit file, which shows that the check let it through. No
# session of the machine's own reaches it: an empty runtime folder holds no Wayland socket.
mkdir "$work/alone" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/alone/"
alone=$work/alone/$(basename "$program")
silent=$(unused_x_display)
refused="zirkulon: Keine grafische Sitzung gefunden:"
no_wayland="WAYLAND_DISPLAY ist nicht gesetzt."
how_to_start="Starten Sie zirkulon in einer grafischen Sitzung (X11 oder Wayland)"
no_digit_file="zirkulon: Die Ziffern von π konnten nicht gelesen werden:"

# environment (one VARIABLE=value or none) | arguments | what the program says first on stderr,
# ending with 1 either way
session_cases=(
  "||$refused Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
  "QT_QPA_PLATFORM=xcb||$refused DISPLAY ist nicht gesetzt."
  "|-platform xcb|$refused DISPLAY ist nicht gesetzt."
  "QT_QPA_PLATFORM=offscreen|--platform wayland|$refused $no_wayland"
  "QT_QPA_PLATFORM=wayland;xcb||$refused Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
  "DISPLAY=$silent||$refused Der X-Server „$silent“ ist nicht zu erreichen, und $no_wayland"
  "|-platform xcb -display $silent|$refused Der X-Server „$silent“ ist nicht zu erreichen."
  "QT_QPA_PLATFORM=offscreen||$no_digit_file"
  "|-platform offscreen|$no_digit_file"
  "QT_QPA_PLATFORM=xcb|--platform minimal|$no_digit_file"
  "DISPLAY=$silent|-platform offscreen|$no_digit_file"
)
for case in "${session_cases[@]}"; do
  IFS='|' read -r variable arguments expected <<<"$case"
  code=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 $variable "$alone" $arguments \
    >"$work/out" 2>"$work/err" || code=$?
  err=$(cat "$work/err")
  problem=
  if [ "$code" != 1 ]; then
    problem="exit code $code (not 1)"
  elif [ -s "$work/out" ]; then
    problem="output on stdout"
  elif [[ "$expected" == "$refused"* ]]; then
    # Said before Qt starts: these three lines and nothing else.
    [ "$(head -n1 <<<"$err")" = "$expected" ] && [ "$(wc -l <<<"$err")" -eq 3 ] &&
      [[ "$(sed -n 2p <<<"$err")" == "$how_to_start"* ]] || problem="stderr"
  else
    grep -qF -- "$expected" <<<"$err" && ! grep -qF -- "$refused" <<<"$err" || problem="stderr"
  fi
  if [ -n "$problem" ]; then
    complain "${variable:+$variable }zirkulon${arguments:+ $arguments}: $problem"
    echo "  expected: $expected" >&2
    echo "  stderr: $(head -c 600 <<<"$err")" >&2
  fi
done

end_of_checks "command line: all checks passed"
