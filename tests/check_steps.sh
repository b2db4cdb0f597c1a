# shellcheck shell=bash
# Steps the test scripts share: a skip for what is not installed, a folder of their own that goes
# at exit with the processes they started, a wait for something to come about, a failure that
# ends the script and shows its logs, and failures counted to the end. Sourced, not run.

# Ends the script as skipped (ctest's SKIP_RETURN_CODE) with the reason.
skip() {
  echo "SKIP: $*"
  exit 77
}

# Skips the script unless every tool is on PATH.
#   need_tools TOOL...
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
}

# Makes the folder $work for the script's files, without symbolic links in its path (as the
# program names its paths). At exit, ends the processes whose PIDs the named variables or arrays
# hold then (an empty one holds none) and removes the folder.
#   start_work_folder [PID_VARIABLE...]
start_work_folder() {
  work=$(realpath "$(mktemp -d)")
  pid_variables=("$@")
  trap end_work_folder EXIT
}

end_work_folder() {
  local variable pids pid
  for variable in "${pid_variables[@]}"; do
    declare -p "$variable" >/dev/null 2>&1 || continue
    pids="${variable}[@]"
    for pid in "${!pids}"; do
      [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# How long a step waits, in seconds, for what must come about (a server's start, a window, a
# program's end, a clipboard's text, what the program tells screen readers) before the script
# fails. Idle each comes within a second or two; the limit is for a machine under heavy load, so
# that a slow machine is no failure, while a step that waits in vain still fails with its reason
# before ctest's limit for the whole test. The AT-SPI scripts take it from here as well.
export ZIRKULON_TEST_PATIENCE=${ZIRKULON_TEST_PATIENCE:-120}

# Runs the command every tenth of a second until it succeeds; returns 1 if it has not within
# $ZIRKULON_TEST_PATIENCE seconds.
#   wait_until COMMAND...
wait_until() {
  local give_up=$((SECONDS + ZIRKULON_TEST_PATIENCE))
  until "$@"; do
    ((SECONDS < give_up)) || return 1
    sleep 0.1
  done
}

# The logs in $work that fail shows after its message, each as LABEL=FILE; one that is missing or
# empty is passed over.
failure_logs=()

# Ends the script with 1, saying why, then what the logs hold.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "${failure_logs[@]}"; do
    if [ -s "$work/${log#*=}" ]; then
      sed "s/^/  ${log%%=*}: /" "$work/${log#*=}" >&2
    fi
  done
  exit 1
}

# A failure after which the script goes on with its other checks; end_of_checks counts them.
failures=0
complain() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the script with 1 after any complaint; else says what passed.
#   end_of_checks MESSAGE
end_of_checks() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$*"
}

# The counts a text names with one of the words of the extended regex WORDS right after them, one
# "LINE:COUNT WORDS" a line, as the text writes them: digits or digit groups («5,000», «50.000»),
# an ordinal's ending («40th»), and between count and word spaces, a hyphen, a line's end, quotes
# or a C string's "\n" («40-character», «29\n" "significant digits»); a space in WORDS stands for
# any run of spaces and line ends.
#   counts_in TEXT WORDS
counts_in() {
  local text=$1 words=${2// /[[:space:]]+} found offset match
  # The text as one line, so that a count and its word may stand on two; grep tells each byte
  # offset, which gives the line.
  found=$(tr '\n' ' ' <"$text" |
    grep -boE "[0-9]+([.,'][0-9]+)*(st|nd|rd|th)?([[:space:]\"-]|\\\\n)*($words)" || true)
  while IFS=: read -r offset match; do
    [ -n "$offset" ] || continue
    echo "$(($(head -c "$offset" "$text" | wc -l) + 1)):$match"
  done <<<"$found"
}

# The number of a count that counts_in found, its digit groups joined: «5,000 characters» gives
# 5000, «40th character» 40.
#   count_value MATCH
count_value() {
  [[ $1 =~ ^([0-9]+([.,\'][0-9]+)*) ]]
  local count=${BASH_REMATCH[1]}
  echo "${count//[.,\']/}"
}
