#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what a distribution checks: lintian,
# the AppStream metainfo, the desktop entry, the files, the dependencies, the version in every
# place that shows it, and that the packaged program answers --version and --help without a
# display.
#   package_contents.sh BUILD_FOLDER VERSION DIGIT_FILE_NAME PI_PLACES
set -euo pipefail

build=$1
version=$2
digit_file_name=$3
pi_places=$4
source_folder=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tests/check_steps.sh
. "$source_folder/tests/check_steps.sh"
need_tools cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate
start_work_folder

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
package=$(ls "$work"/*.deb)
[ "$(basename "$package")" = "zirkulon_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "file name $(basename "$package")"

# The control fields.
[ "$(dpkg-deb -f "$package" Package)" = "zirkulon" ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "version"
maintainer=$(sed -n 's/^ZIRKULON_PACKAGE_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$package" Maintainer)" = "$maintainer" ] || fail "maintainer"
depends=$(dpkg-deb -f "$package" Depends)
for needed in qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$package" Recommends)
[ "$recommends" = "fonts-dejavu-extra, qt6-wayland" ] || fail "Recommends: $recommends"
long_lines=$(dpkg-deb -f "$package" Description | awk 'length > 80')
[ -z "$long_lines" ] || fail "description lines beyond 80 columns: $long_lines"

files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $NF}')
expected="./usr/bin/zirkulon
./usr/share/applications/zirkulon.desktop
./usr/share/doc/zirkulon/changelog.gz
./usr/share/doc/zirkulon/copyright
./usr/share/icons/hicolor/scalable/apps/zirkulon.svg
./usr/share/lintian/overrides/zirkulon
./usr/share/man/man1/zirkulon.1.gz
./usr/share/metainfo/invalid.zirkulon.zirkulon.metainfo.xml
./usr/share/zirkulon/$digit_file_name"
[ "$(sort <<<"$files")" = "$expected" ] || fail "files: $files"

# A personal install (into ~/.local, say) leaves out what only Debian's tools read.
cmake --install "$build" --prefix "$work/personal" >"$work/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$work/install.log")"
personal=$(cd "$work/personal" && find . ! -type d | sort)
[ "$personal" = "$(grep -vE '/(doc|lintian)/' <<<"${expected//.\/usr\//./}")" ] ||
  fail "personal install: $personal"
# Its menu entry names the program by its whole path, which the menu finds without PATH; quoted
# where the path has a space or a sign the format reserves.
personal_entry() {
  grep '^Exec=' "$1/share/applications/zirkulon.desktop"
}
[ "$(personal_entry "$work/personal")" = "Exec=$work/personal/bin/zirkulon" ] ||
  fail "personal install's menu entry: $(personal_entry "$work/personal")"
odd="$work/my \$home 100%"
cmake --install "$build" --prefix "$odd" >"$work/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$work/install.log")"
# shellcheck disable=SC2016 # the $ is the path's
[ "$(personal_entry "$odd")" = "$(printf 'Exec="%s/my \\\\$home 100%%%%/bin/zirkulon"' "$work")" ] ||
  fail "personal install's menu entry in $odd: $(personal_entry "$odd")"
odd_entry="$odd/share/applications/zirkulon.desktop"
{ report=$(desktop-file-validate "$odd_entry" 2>&1) && [ -z "$report" ]; } ||
  fail "desktop-file-validate of $odd_entry: $report"
# Removed as the README says, it leaves no file behind.
xargs -d '\n' rm -f <"$build/install_manifest.txt"
[ -z "$(find "$odd" ! -type d)" ] || fail "left after removing: $(find "$odd" ! -type d)"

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
[ -z "$(grep -vE "$homepage_missing" <<<"$appstream_complaints")" ] ||
  fail "appstreamcli: $(cat "$work/appstream.log")"
no_homepage_only=false
grep -qE "$homepage_missing" <<<"$appstream_complaints" && no_homepage_only=true
[ "$appstream_code" -eq 0 ] || $no_homepage_only ||
  fail "appstreamcli: $(cat "$work/appstream.log")"

# lintian: no error, warning or note (the notes name missing hardening), except those about a
# maintainer given without an address (the default), in the Maintainer field and in the changelog
# that the maintainer signs. Its spelling notes read the German texts as misspelt English.
lintian --pedantic -I -E "$package" >"$work/lintian.log" 2>/dev/null || true
complaints=$(grep -E '^[EWI]: ' "$work/lintian.log" |
  grep -vE '^I: zirkulon: (typo-in-manual-page|spelling-error-in-binary) ' || true)
# lintian runs appstreamcli too and reports its warning as a failed validation.
if $no_homepage_only; then
  complaints=$(grep -vE '^W: zirkulon: appstream-metadata-validation-failed ' <<<"$complaints" ||
    true)
fi
if [[ "$maintainer" != *"<"*"@"*">" ]]; then
  address_tags='malformed-contact Maintainer|bogus-mail-host-in-debian-changelog'
  complaints=$(grep -vE "^E: zirkulon: ($address_tags) " <<<"$complaints" || true)
fi
[ -z "$complaints" ] || fail "lintian:"$'\n'"$complaints"

# The desktop entry, as a software centre reads it.
entry="$root/usr/share/applications/zirkulon.desktop"
{ report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ]; } ||
  fail "desktop-file-validate: $report"
for line in "Name=Zirkulon" "Exec=zirkulon" "Icon=zirkulon" "Categories=Utility;Calculator;"; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks $line"
done
for key in GenericName Comment 'Comment\[en\]'; do
  grep -q "^$key=." "$entry" || fail "desktop entry has no $key"
done
for keyword in Taschenrechner Kreiszahl calculator; do
  grep -q "^Keywords=\(.*;\)\?$keyword;" "$entry" || fail "desktop entry lacks the keyword $keyword"
done

# The version reaches the changelog, the manual page and the metainfo.
[ "$(zcat "$root/usr/share/doc/zirkulon/changelog.gz" | head -n1)" = \
  "zirkulon ($version) unstable; urgency=medium" ] || fail "changelog does not begin with $version"
zcat "$root/usr/share/man/man1/zirkulon.1.gz" | grep -m1 '^\.TH' | grep -qF "\"Zirkulon $version\"" ||
  fail "manual page: $(zcat "$root/usr/share/man/man1/zirkulon.1.gz" | grep -m1 '^\.TH')"
# The manual page reads as German in a UTF-8 locale and, where a login sets none, in ASCII.
#   manual_page_holds LANG TEXT...
manual_page_holds() {
  local page text
  page=$(env -i PATH="$PATH" LANG="$1" MANWIDTH=80 \
    man -l "$root/usr/share/man/man1/zirkulon.1.gz" 2>&1)
  for text in "${@:2}"; do
    grep -qF -- "$text" <<<"$page" || fail "manual page with LANG=$1 lacks «$text»: $page"
  done
  ! grep -q '<[a-z*:]\+>' <<<"$page" || fail "manual page with LANG=$1: $(grep '<' <<<"$page")"
}
if command -v man >/dev/null; then
  manual_page_holds C.UTF-8 "Kreiszahl π" "ÜBERSICHT" "öffnet"
  manual_page_holds "" "Kreiszahl pi" "UEBERSICHT" "oeffnet"
else
  echo "note: man is not installed, the manual page is not read"
fi
grep -qF "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "metainfo has no release $version"

# The copyright file carries the licence text of LICENSE, as Debian's format writes it.
licence=$(sed -n '/^License: Expat$/,$p' "$root/usr/share/doc/zirkulon/copyright" |
  tail -n +2 | sed 's/^ //; s/^\.$//')
[ "$licence" = "$(sed -n '/^Permission is hereby granted/,$p' "$source_folder/LICENSE")" ] ||
  fail "copyright: the licence text differs from LICENSE"

[ "$(wc -c <"$root/usr/share/zirkulon/$digit_file_name")" -ge $((pi_places + 2)) ] ||
  fail "digit file too short"

# The packaged program answers without a display (with one missing, a window would abort).
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer=$("${no_display[@]}" "$root/usr/bin/zirkulon" --version) || fail "--version ended with $?"
[ "$answer" = "zirkulon $version" ] || fail "--version: $answer"
answer=$("${no_display[@]}" "$root/usr/bin/zirkulon" --help) || fail "--help ended with $?"
[[ "$answer" == "Aufruf: zirkulon"* ]] || fail "--help: $answer"

echo "package: all checks passed"
