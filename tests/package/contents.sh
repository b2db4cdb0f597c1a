#!/usr/bin/env bash
# Checks the built Debian package as a distribution checks one: its control fields, its files,
# the AppStream metainfo and the desktop entry, the version in every place that shows it, the
# copyright file against LICENSE, and that the packaged program answers --version and --help
# without a display.
#   contents.sh PACKAGE TREE
# TREE is the source tree the package was built from (dpkg-buildpackage's), with the CMake build
# folder that debhelper made in it.
set -euo pipefail

package=$1
tree=$2
# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"
need_tools dpkg-deb dpkg-parsechangelog dpkg-architecture appstreamcli desktop-file-validate
start_work_folder

# What the build knew: the version of project(), and the digit file it made, named after the
# count of π's places (pi50000.txt).
cache=$tree/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/CMakeCache.txt
[ -f "$cache" ] || fail "no build folder with $cache"
cached() {
  sed -n "s/^$1:[A-Z]*=//p" "$cache"
}
version=$(cached CMAKE_PROJECT_VERSION)
digit_file_name=$(basename "$(cached ZIRKULON_DIGIT_FILE)")
pi_places=${digit_file_name//[^0-9]/}

# The control fields. The maintainer is the source's, which ./dev package may have set.
[ "$(basename "$package")" = "zirkulon_${version}_$(dpkg --print-architecture).deb" ] ||
  complain "file name $(basename "$package")"
[ "$(dpkg-deb -f "$package" Package)" = zirkulon ] || complain "package name"
package_version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
[ "$(dpkg-deb -f "$package" Version)" = "$package_version" ] ||
  complain "version $(dpkg-deb -f "$package" Version), not the changelog's $package_version"
maintainer=$(sed -n 's/^Maintainer: //p' "$tree/debian/control")
[ "$(dpkg-deb -f "$package" Maintainer)" = "$maintainer" ] || complain "maintainer"
depends=$(dpkg-deb -f "$package" Depends)
for needed in qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || complain "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$package" Recommends)
[ "$recommends" = "fonts-dejavu-extra, qt6-wayland" ] || complain "Recommends: $recommends"
long_lines=$(dpkg-deb -f "$package" Description | awk 'length > 80')
[ -z "$long_lines" ] || complain "description lines beyond 80 columns: $long_lines"

files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}')
expected="./usr/bin/zirkulon
./usr/share/applications/zirkulon.desktop
./usr/share/doc/zirkulon/changelog.gz
./usr/share/doc/zirkulon/copyright
./usr/share/icons/hicolor/scalable/apps/zirkulon.svg
./usr/share/lintian/overrides/zirkulon
./usr/share/man/man1/zirkulon.1.gz
./usr/share/metainfo/invalid.zirkulon.zirkulon.metainfo.xml
./usr/share/zirkulon/$digit_file_name"
[ "$(sort <<<"$files")" = "$expected" ] || complain "files: $files"

dpkg-deb -x "$package" "$work/root"
root=$work/root

# The metainfo as software centres read it. AppStream 1.0 warns that it names no homepage: the
# project has no web site, and an invented address would lead nowhere; that warning alone passes.
homepage_missing='^W: [^ ]+: url-homepage-missing$'
appstream_code=0
appstreamcli validate-tree --pedantic --no-net "$root" >"$work/appstream.log" 2>&1 ||
  appstream_code=$?
appstream_complaints=$(sed -n 's/^ *\([EW]: \)/\1/p' "$work/appstream.log")
# Not grep -q: no complaints at all is one empty line, which grep -v would take for another.
# shellcheck disable=SC2143
if [ -n "$(grep -vE "$homepage_missing" <<<"$appstream_complaints")" ] ||
  { [ "$appstream_code" -ne 0 ] && ! grep -qE "$homepage_missing" <<<"$appstream_complaints"; }; then
  complain "appstreamcli: $(cat "$work/appstream.log")"
fi

# The desktop entry, as a software centre reads it.
entry="$root/usr/share/applications/zirkulon.desktop"
{ report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ]; } ||
  complain "desktop-file-validate: $report"
for line in "Name=Zirkulon" "Exec=zirkulon" "Icon=zirkulon" "Categories=Utility;Calculator;"; do
  grep -qxF "$line" "$entry" || complain "desktop entry lacks $line"
done
for key in GenericName Comment 'Comment\[en\]'; do
  grep -q "^$key=." "$entry" || complain "desktop entry has no $key"
done
for keyword in Taschenrechner Kreiszahl calculator; do
  grep -q "^Keywords=\(.*;\)\?$keyword;" "$entry" ||
    complain "desktop entry lacks the keyword $keyword"
done

# The version reaches the changelog, the manual page and the metainfo; the changelog's date is
# the date of the manual page and of the metainfo's release.
changelog=$root/usr/share/doc/zirkulon/changelog.gz
[ "$(zcat "$changelog" | head -n1)" = "zirkulon ($version) unstable; urgency=medium" ] ||
  complain "changelog does not begin with $version"
zcat "$changelog" >"$work/changelog"
released=$(TZ=UTC date -d "@$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)" +%F)
manual=$root/usr/share/man/man1/zirkulon.1.gz
manual_header=$(zcat "$manual" | grep -m1 '^\.TH')
[[ $manual_header == ".TH ZIRKULON 1 \"$released\" \"Zirkulon $version\" "* ]] ||
  complain "manual page: $manual_header, not of $version on $released"
grep -qF "<release version=\"$version\" date=\"$released\"/>" \
  "$root"/usr/share/metainfo/*.metainfo.xml ||
  complain "metainfo has no release $version on $released"

# The manual page reads as German in a UTF-8 locale and, where a login sets none, in ASCII.
#   manual_page_holds LANG TEXT...
manual_page_holds() {
  local page text
  page=$(env -i PATH="$PATH" LANG="$1" MANWIDTH=80 man -l "$manual" 2>&1)
  for text in "${@:2}"; do
    grep -qF -- "$text" <<<"$page" || complain "manual page with LANG=$1 lacks «$text»: $page"
  done
  ! grep -q '<[a-z*:]\+>' <<<"$page" ||
    complain "manual page with LANG=$1: $(grep '<' <<<"$page")"
}
if command -v man >/dev/null; then
  manual_page_holds C.UTF-8 "Kreiszahl π" "ÜBERSICHT" "öffnet"
  manual_page_holds "" "Kreiszahl pi" "UEBERSICHT" "oeffnet"
else
  echo "note: man is not installed, the manual page is not read"
fi

# The copyright file carries the copyright line and the licence text of LICENSE, as Debian's
# format writes them; the metainfo names the same holder.
copyright=$root/usr/share/doc/zirkulon/copyright
holder=$(sed -n 's/^Copyright (c) //p' "$tree/LICENSE")
grep -qxF "Copyright: $holder" "$copyright" || complain "copyright: not the holder $holder"
grep -qF "<!-- Copyright $holder -->" "$root"/usr/share/metainfo/*.metainfo.xml ||
  complain "metainfo: not the holder $holder"
# The licence's own paragraph, after the files' paragraph that names it.
licence=$(awk 'previous == "" && /^License: Expat$/ { found = 1; previous = $0; next }
  found { print } { previous = $0 }' "$copyright" | sed 's/^ //; s/^\.$//')
[ "$licence" = "$(sed -n '/^Permission is hereby granted/,$p' "$tree/LICENSE")" ] ||
  complain "copyright: the licence text differs from LICENSE"

[ "$(wc -c <"$root/usr/share/zirkulon/$digit_file_name")" -ge $((pi_places + 2)) ] ||
  complain "digit file too short"

# The packaged program answers without a display (with one missing, a window would abort).
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer=$("${no_display[@]}" "$root/usr/bin/zirkulon" --version) ||
  complain "--version ended with $?"
[ "$answer" = "zirkulon $version" ] || complain "--version: $answer"
answer=$("${no_display[@]}" "$root/usr/bin/zirkulon" --help) || complain "--help ended with $?"
[[ "$answer" == "Aufruf: zirkulon"* ]] || complain "--help: $answer"

end_of_checks "its fields, files, metainfo, menu entry, texts and program as they should be"
