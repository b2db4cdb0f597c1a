#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks its name, version, dependencies and
# the files it installs.
#   package_contents.sh BUILD_FOLDER
set -euo pipefail

build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
package=$(ls "$work"/*.deb)
[ "$(basename "$package")" = "zirkulon_1.0.0_$(dpkg --print-architecture).deb" ] ||
  fail "file name $(basename "$package")"

[ "$(dpkg-deb -f "$package" Package)" = "zirkulon" ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "1.0.0" ] || fail "version"
[ "$(dpkg-deb -f "$package" Maintainer)" = "Zirkulon developers" ] || fail "maintainer"
depends=$(dpkg-deb -f "$package" Depends)
for needed in qt6-qpa-plugins libqt6widgets6 libc6; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(dpkg-deb -f "$package" Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends"

files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $NF}')
expected="./usr/bin/zirkulon
./usr/share/applications/zirkulon.desktop
./usr/share/icons/hicolor/scalable/apps/zirkulon.svg
./usr/share/zirkulon/pi50000.txt"
[ "$(sort <<<"$files")" = "$expected" ] || fail "files: $files"

dpkg-deb -x "$package" "$work/root"
entry="$work/root/usr/share/applications/zirkulon.desktop"
for line in "Name=Zirkulon" "Exec=zirkulon" "Icon=zirkulon" "Categories=Utility;Calculator;"; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks $line"
done
grep -q '^Comment=.' "$entry" || fail "desktop entry has no comment"
[ "$(wc -c <"$work/root/usr/share/zirkulon/pi50000.txt")" -ge 50002 ] || fail "digit file too short"

echo "package: all checks passed"
