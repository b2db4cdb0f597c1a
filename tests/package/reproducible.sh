#!/usr/bin/env bash
# The same source gives the same package, byte for byte, under any umask and at any time. The
# compiled tree of a package build stays as it is: what the umask and the clock could change is
# made again, by the install and packaging steps of debian/rules binary, which dh runs again while
# it skips the build and the tests (their stamp is there); dpkg-buildpackage --target=binary runs
# it as the package build does, with root's rights only where debian/control asks for them
# (Rules-Requires-Root). dpkg-buildpackage left its packages in the folder above the tree.
#   reproducible.sh umasks TREE   keeps the packages as the first, then makes them under the
#                                 umasks 0022, 0002 and 0077 and compares
#   reproducible.sh later TREE    makes them a minute after the first, waiting for the rest of
#                                 that minute if need be, and compares
set -euo pipefail

mode=$1
tree=$(realpath "$2")
packages=$(dirname "$tree")
first=$packages/first
# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"
need_tools dpkg-buildpackage dpkg-deb ar
start_work_folder

# The binary packages of the folder (the program's and its debug symbols'), one a line.
#   binary_packages FOLDER
binary_packages() {
  find "$1" -maxdepth 1 -name '*.deb' -printf '%f\n' | sort
}

# The modes Debian's policy gives: folders 0755, files 0644 or 0755 (the program), links 0777;
# and the archive's members 0644, as dpkg-deb writes them.
#   check_modes PACKAGE WHEN
check_modes() {
  local listing wrong
  listing=$(dpkg-deb -c "$1" | awk '{ print $1, $6 }')
  wrong=$(awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/' <<<"$listing")
  [ -z "$wrong" ] || complain "$2, modes in $(basename "$1"): $wrong"
  if [[ $1 != *dbgsym* ]]; then
    [ "$(awk '$2 == "./usr/bin/zirkulon" { print $1 }' <<<"$listing")" = -rwxr-xr-x ] ||
      complain "$2, the program is not 0755"
  fi
  wrong=$(ar tv "$1" | awk '$1 != "rw-r--r--"')
  [ -z "$wrong" ] || complain "$2, the archive's members of $(basename "$1"): $wrong"
}

# Makes the binary packages again under the umask, and compares them with the first.
#   build_again UMASK WHEN
build_again() {
  # dh_prep empties the program's staging folder, but not that of its debug symbols, whose old
  # control files dpkg-gencontrol would count into the Installed-Size: out with both, as after
  # the build.
  rm -rf "$tree/debian/.debhelper/zirkulon"
  (cd "$tree" && umask "$1" && dpkg-buildpackage --target=binary) >"$work/binary.log" 2>&1 ||
    fail "debian/rules binary $2: $(cat "$work/binary.log")"
  grep -q 'dh_auto_test' "$work/binary.log" && complain "$2, dh built or tested again"
  [ "$(binary_packages "$packages")" = "$(binary_packages "$first")" ] ||
    fail "$2 the packages are $(binary_packages "$packages" | tr '\n' ' ')"
  local package
  for package in $(binary_packages "$first"); do
    check_modes "$packages/$package" "$2"
    cmp -s "$first/$package" "$packages/$package" ||
      complain "$2, $package differs from the first"
  done
}

case $mode in
  umasks)
    rm -rf "$first"
    mkdir "$first"
    [ -n "$(binary_packages "$packages")" ] || fail "no packages in $packages"
    for package in $(binary_packages "$packages"); do
      cp -p "$packages/$package" "$first/"
      check_modes "$first/$package" "as first built"
    done
    # umask | who builds with it
    cases=(
      "0022|Debian 12's, and root's"
      "0002|Debian 13's, for a user who logs in"
      "0077|a private one"
    )
    for case in "${cases[@]}"; do
      IFS='|' read -r mask who <<<"$case"
      build_again "$mask" "under the umask $mask ($who)"
    done
    end_of_checks "the same packages under the umasks 0022, 0002 and 0077"
    ;;
  later)
    [ -d "$first" ] || fail "no first packages in $first: run this with umasks first"
    built=$(stat -c %Y "$first/$(binary_packages "$first" | head -n1)")
    # A deliberate gap, not a limit: the time stamps must come from the changelog, not the clock.
    waited=$((built + 60 - $(date +%s)))
    if [ "$waited" -gt 0 ]; then
      sleep "$waited"
    fi
    build_again 0022 "$(($(date +%s) - built)) s after the first"
    end_of_checks "the same packages $(($(date +%s) - built)) s after the first"
    ;;
  *) fail "no mode $mode: umasks or later" ;;
esac
