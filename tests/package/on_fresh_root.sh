#!/usr/bin/env bash
# The package as Debian's tools build, check, install and remove it, on a brand-new Debian root
# that may be thrown away: run it there as root, from the source tree (not on a machine of use:
# it installs packages, and autopkgtest runs its tests on the machine itself).
#  - as root, the README's line: apt-get build-dep ./ && dpkg-buildpackage -us -uc, here;
#  - lintian on the .changes (tests/package/lintian.sh);
#  - autopkgtest on the packages built (debian/tests), on this machine (-- null);
#  - apt install of the package, the window started from its menu entry (debian/tests/window),
#    apt purge: no file of it is left; apt autoremove: nor any package it brought;
#  - as an ordinary user, in a clone in their home: dpkg-buildpackage -us -uc -rfakeroot, the same
#    package, byte for byte.
#   on_fresh_root.sh --throwaway
# It asks for the word, since it would do all that on any machine it ran on: apt autoremove
# among it, and a user of its own.
set -euo pipefail

# shellcheck source=tests/check_steps.sh
. tests/check_steps.sh
if [ "${1:-}" != --throwaway ] || [ "$(id -u)" -ne 0 ]; then
  fail "run this as root, on a Debian root that may be thrown away: on_fresh_root.sh --throwaway"
fi
# A step that fails without a word of its own says where.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
export DEBIAN_FRONTEND=noninteractive
start=$SECONDS

# Prints a line for a step that passed.
#   passed WHAT
passed() {
  printf '%4d s  %s\n' "$((SECONDS - start))" "$*"
}

apt_get() {
  apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >"$work/apt.log" 2>&1 ||
    fail "apt-get $*: $(tail -n 30 "$work/apt.log")"
}

start_work_folder
# dpkg-parsechangelog comes with the build's packages; before them, the heading says it.
version=$(sed -n '1s/^zirkulon (\([^)]*\)).*/\1/p' debian/changelog)
source_folder=$PWD
outputs=$(dirname "$source_folder")
package=zirkulon_${version}_$(dpkg --print-architecture).deb

apt_get update
apt_get build-dep ./
passed "apt-get build-dep ./"
dpkg-buildpackage -us -uc >"$work/build.log" 2>&1 ||
  fail "dpkg-buildpackage: $(tail -n 60 "$work/build.log")"
passed "dpkg-buildpackage -us -uc: $(grep -oE '[0-9]+% tests passed.*' "$work/build.log")"

apt_get install --no-install-recommends lintian appstream autopkgtest
tests/package/lintian.sh "$outputs/zirkulon_${version}_$(dpkg --print-architecture).changes" \
  >"$work/lintian.log" 2>&1 || fail "$(cat "$work/lintian.log")"
passed "$(tail -n1 "$work/lintian.log")"

autopkgtest "$outputs"/zirkulon_"${version}"_*.changes -- null >"$work/autopkgtest.log" 2>&1 ||
  fail "autopkgtest: $(tail -n 60 "$work/autopkgtest.log")"
passed "autopkgtest: $(sed -n '/@@@@ summary$/,$p' "$work/autopkgtest.log" |
  grep -E '^[^ ]+ +(PASS|FAIL|SKIP|FLAKY)' | tr -s ' \n' ' ')"
# autopkgtest leaves the package and its tests' packages installed: out again, for the install
# as a user makes it; the window test's own packages (its Depends but the package, "@") in again,
# for the start from the menu entry below.
apt_get purge zirkulon
apt_get autoremove --purge
mapfile -t window_test_needs < <(awk '
  /^Tests: / { in_window = ($2 == "window") }
  /^$/ { in_window = 0; in_depends = 0 }
  in_window && /^[^ ]/ { in_depends = /^Depends:/; sub(/^Depends:/, "") }
  in_window && in_depends { gsub(/[ ,]+/, "\n"); printf "%s", $0 }' debian/tests/control |
  grep -vx -e '' -e '@')
apt_get install --no-install-recommends "${window_test_needs[@]}"

# The install as the README tells it, then the window from the menu entry.
installed() {
  dpkg-query -W -f '${Package}\n' | sort
}
before=$(installed)
(cd "$outputs" && apt-get -q -y install "./$package") >"$work/install.log" 2>&1 ||
  fail "apt install ./$package: $(cat "$work/install.log")"
if grep -q 'unsandboxed' "$work/install.log"; then
  fail "apt could not read the package as _apt: $(grep unsandboxed "$work/install.log")"
fi
brought=$(comm -13 <(echo "$before") <(installed) | grep -cvx zirkulon || true)
passed "apt install ./$package: and $brought packages it needs"
dpkg -L zirkulon | grep -vx '/\.' | sort >"$work/files"
debian/tests/window >"$work/window.log" 2>&1 || fail "the window: $(cat "$work/window.log")"
passed "$(grep "^window: " "$work/window.log")"
apt_get purge zirkulon
# What is left of its paths: folders that other packages own too, and nothing else.
left=$(while read -r path; do
  [ ! -e "$path" ] || { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; } || echo "$path"
done <"$work/files")
[ -z "$left" ] || fail "left after apt purge zirkulon: $left"
apt_get autoremove --purge
[ "$(installed)" = "$before" ] ||
  fail "after apt autoremove, packages differ: $(diff <(echo "$before") <(installed))"
passed "apt purge zirkulon: none of its files left; apt autoremove: the $brought packages gone"

# An ordinary user, in a clone in their home, as Debian 13 gives them a umask of 0002 when they
# log in.
id builder >/dev/null 2>&1 || useradd --create-home --shell /bin/bash builder
rm -rf ~builder/package
mkdir ~builder/package
git clone -q "$source_folder" ~builder/package/zirkulon
chown -R builder: ~builder/package
su - builder -c 'cd package/zirkulon && dpkg-buildpackage -us -uc -rfakeroot' >"$work/user.log" 2>&1 ||
  fail "dpkg-buildpackage as builder: $(tail -n 60 "$work/user.log")"
for built in "$package" "zirkulon-dbgsym_${version}_$(dpkg --print-architecture).deb"; do
  cmp "$outputs/$built" ~builder/package/"$built" || fail "$built as builder differs from root's"
done
passed "dpkg-buildpackage -us -uc -rfakeroot as builder (umask $(su - builder -c umask)):" \
  "the same packages"
echo "on a fresh root: all checks passed"
