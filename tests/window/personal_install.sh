#!/usr/bin/env bash
# Installs the built program as a user does for themselves (cmake --install --prefix), and removes
# it again with the build's target uninstall: the files it puts in place, with a menu entry that
# starts the program by its whole path, and afterwards nothing of them left, not even the folders
# the install made, while what was there before stays.
#   personal_install.sh BUILD_FOLDER DIGIT_FILE_NAME
set -euo pipefail

build=$1
digit_file_name=$2
# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"
need_tools desktop-file-validate
start_work_folder

# Installs into the prefix; fails with the install's output when it fails.
#   install_into PREFIX
install_into() {
  cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.log")"
}

# Removes the last install as the README says.
remove_install() {
  cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
    fail "the target uninstall: $(cat "$work/uninstall.log")"
}

# What lies under a folder, one path a line: files alone, or files and folders.
#   files_in FOLDER
#   everything_in FOLDER
files_in() {
  (cd "$1" && find . ! -type d | sort)
}
everything_in() {
  (cd "$1" && find . -mindepth 1 | sort)
}

# The menu entry's Exec line.
menu_entry_exec() {
  grep '^Exec=' "$1/share/applications/zirkulon.desktop"
}

# The program, its digit file, menu entry, icon, manual page and metainfo; the copyright file,
# changelog and lintian overrides are only the package's, for Debian's tools.
personal=$work/personal
install_into "$personal"
expected="./bin/zirkulon
./share/applications/zirkulon.desktop
./share/icons/hicolor/scalable/apps/zirkulon.svg
./share/man/man1/zirkulon.1
./share/metainfo/invalid.zirkulon.zirkulon.metainfo.xml
./share/zirkulon/$digit_file_name"
[ "$(files_in "$personal")" = "$expected" ] || complain "installed: $(files_in "$personal")"
# The menu names the program by its whole path, which it finds without PATH: ~/.local/bin is on
# the PATH only when it existed at login.
[ "$(menu_entry_exec "$personal")" = "Exec=$personal/bin/zirkulon" ] ||
  complain "the menu entry's $(menu_entry_exec "$personal")"
remove_install
[ -z "$(everything_in "$personal")" ] ||
  complain "left after removing: $(everything_in "$personal")"
[ -d "$personal" ] || complain "the removal took the prefix $personal with it"

# A prefix with a space and signs the menu entry's format reserves, where other programs have put
# files before: the path quoted, and after the removal theirs alone, with their folders.
odd="$work/my \$home 100%"
mkdir -p "$odd/share/applications" "$odd/share/icons/hicolor"
touch "$odd/share/applications/other.desktop" "$odd/share/icons/hicolor/.index"
before=$(everything_in "$odd")
install_into "$odd"
# shellcheck disable=SC2016 # the $ is the path's
[ "$(menu_entry_exec "$odd")" = "$(printf 'Exec="%s/my \\\\$home 100%%%%/bin/zirkulon"' "$work")" ] ||
  complain "the menu entry's $(menu_entry_exec "$odd") in $odd"
odd_entry="$odd/share/applications/zirkulon.desktop"
{ report=$(desktop-file-validate "$odd_entry" 2>&1) && [ -z "$report" ]; } ||
  complain "desktop-file-validate of $odd_entry: $report"
remove_install
[ "$(everything_in "$odd")" = "$before" ] ||
  complain "after removing, $odd holds"$'\n'"$(everything_in "$odd")"$'\n'"not"$'\n'"$before"

end_of_checks "personal install: all checks passed"
