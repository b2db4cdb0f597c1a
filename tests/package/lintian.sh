#!/usr/bin/env bash
# lintian on what dpkg-buildpackage made, the .changes with the source package and the binary
# packages it names, with every tag lintian has, pedantic ones and notes among them. It passes
# only these, which the README explains:
#  - with a maintainer who has no address (the default, "Zirkulon developers <>"): that no
#    address is given, in each Maintainer and Changed-By field and in the changelog's signature;
#  - the spelling notes, which read the German texts as misspelt English;
#  - from Debian 13's lintian: that the policy's version is Debian 12's, and AppStream 1.0's
#    warning that the metainfo names no homepage (appstream-metadata-validation-failed).
#   lintian.sh CHANGES
set -euo pipefail

changes=$1
# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"
need_tools lintian dpkg-deb appstreamcli
start_work_folder

# Its exit status says whether it could check at all; what it found is judged here.
lintian --pedantic --display-info --display-experimental --fail-on none "$changes" \
  >"$work/lintian.log" 2>"$work/lintian.err" || fail "lintian failed: $(cat "$work/lintian.err")"
complaints=$(grep -E '^[EWIPX]: ' "$work/lintian.log" || true)
accepted=(
  '[IX]: zirkulon: (typo-in-manual-page|spelling-error-in-binary) '
  'I: zirkulon source: out-of-date-standards-version 4\.6\.2 '
)
# lintian names no reason for a failed validation of the metainfo: it is accepted where
# appstreamcli's own, of the package's files, finds nothing but the missing homepage.
package=$(dirname "$changes")/$(awk '$NF ~ /^zirkulon_.*\.deb$/ { print $NF; exit }' "$changes")
dpkg-deb -x "$package" "$work/root"
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.log" 2>&1 || true
if ! sed -n 's/^ *\([EW]: \)/\1/p' "$work/appstream.log" | grep -qv ': url-homepage-missing$'; then
  accepted+=('W: zirkulon: appstream-metadata-validation-failed ')
fi
maintainer=$(sed -n 's/^Maintainer: //p' "$(dirname "$changes")"/*.dsc)
if [[ $maintainer != *"<"?*"@"?*">" ]]; then
  accepted+=('E: zirkulon[^:]*: malformed-contact (Maintainer|Changed-By) '
    'E: zirkulon: bogus-mail-host-in-debian-changelog ')
fi
passed=0
for pattern in "${accepted[@]}"; do
  passed=$((passed + $(grep -cE "^$pattern" <<<"$complaints" || true)))
  complaints=$(grep -vE "^$pattern" <<<"$complaints" || true)
done
[ -z "$complaints" ] || fail "lintian:"$'\n'"$complaints"
echo "lintian: nothing but the $passed tags the README explains"
