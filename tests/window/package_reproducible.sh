#!/usr/bin/env bash
# Builds the Debian package from a build folder under several umasks, each into a folder of its
# own, and once more a second later: every folder in it is 0755, every file 0644 or 0755, the
# archive's members 0644, every time stamp the date of the changelog's newest entry, and the bytes
# the same each time. A SOURCE_DATE_EPOCH of the caller's gives the time stamps instead.
#   package_reproducible.sh BUILD_FOLDER
set -euo pipefail

build=$1
# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"
need_tools cpack dpkg-deb dpkg-shlibdeps ar
start_work_folder

# Builds the package into $work/NAME under the umask; prints the package's path.
#   build_package NAME UMASK [VARIABLE=VALUE...]
build_package() {
  mkdir "$work/$1"
  (umask "$2" && env "${@:3}" cpack -G DEB -B "$work/$1" --config "$build/CPackConfig.cmake") \
    >"$work/$1.log" 2>&1 || fail "cpack under umask $2: $(cat "$work/$1.log")"
  ls "$work/$1"/*.deb
}

# What the package holds, one "MODE DATE TIME PATH" a line, in UTC.
listing() {
  TZ=UTC dpkg-deb -c "$1" | awk '{ print $1, $4, $5, $6 }'
}

# The modes Debian's policy gives: folders 0755, files 0644 or 0755 (the program).
check_modes() {
  local wrong
  wrong=$(listing "$1" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/')
  [ -z "$wrong" ] || complain "under umask $2, modes: $wrong"
  [ "$(listing "$1" | awk '$4 == "./usr/bin/zirkulon" { print $1 }')" = -rwxr-xr-x ] ||
    complain "under umask $2, the program is not 0755"
  wrong=$(ar tv "$1" | awk '$1 != "rw-r--r--"')
  [ -z "$wrong" ] || complain "under umask $2, the archive's members: $wrong"
}

# The date of the changelog's newest entry, as listing writes it.
first=$(build_package first 0022)
dpkg-deb --fsys-tarfile "$first" | tar -xO ./usr/share/doc/zirkulon/changelog.gz |
  zcat | sed -n 's/^ -- .*  //p' | head -n1 >"$work/newest_entry"
release=$(TZ=UTC date -d "$(cat "$work/newest_entry")" '+%Y-%m-%d %H:%M')
stamps=$(listing "$first" | awk '{ print $2, $3 }' | sort -u)
[ "$stamps" = "$release" ] || complain "time stamps $stamps, not the changelog's $release"
check_modes "$first" 0022

# umask | what builds with it
cases=(
  "0022|Debian 12's, and root's"
  "0002|Debian 13's, for a user who logs in"
  "0077|a private one"
)
for case in "${cases[@]}"; do
  IFS='|' read -r mask who <<<"$case"
  package=$(build_package "umask$mask" "$mask")
  check_modes "$package" "$mask ($who)"
  cmp -s "$first" "$package" ||
    complain "under umask $mask ($who) the package differs from the first"
done

# A second later: time stamps from the changelog, not the clock.
sleep 1
cmp -s "$first" "$(build_package later 0022)" || complain "a second later the package differs"

# The caller's SOURCE_DATE_EPOCH wins.
stamps=$(listing "$(build_package chosen 0022 SOURCE_DATE_EPOCH=1700000000)" |
  awk '{ print $2, $3 }' | sort -u)
[ "$stamps" = "2023-11-14 22:13" ] || complain "with SOURCE_DATE_EPOCH set, time stamps $stamps"

end_of_checks "package reproducible: all checks passed"
