#!/usr/bin/env bash
# Runs the program with command lines that it answers without a window, with no display at all:
# had it started its window, Qt would abort for want of one.
#   command_line.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

run() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/out" 2>"$work/err" || code=$?
}

help_text=$(run --help && cat "$work/out")
[[ "$help_text" == "Aufruf: zirkulon [Optionen]"* ]] || {
  echo "FAIL: --help begins with: $(head -n1 <<<"$help_text")"
  exit 1
}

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
    echo "FAIL: zirkulon $arguments: exit code $code (not $expected_code)"
    echo "  stdout: $(head -c 300 <<<"$out")"
    echo "  stderr: $(head -c 300 <<<"$err")"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "command line: all checks passed"
