#!/usr/bin/env bash
# The version is written once, in project(); the changelog's newest entry, which names the
# package's version, must be that release.
#   changelog_version.sh CHANGELOG VERSION
set -euo pipefail

# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/../check_steps.sh"
need_tools dpkg-parsechangelog
newest=$(dpkg-parsechangelog -l "$1" -S Version) || fail "dpkg-parsechangelog could not read $1"
[ "$newest" = "$2" ] || fail "the changelog's newest entry is $newest, project() says $2"
echo "changelog: its newest entry is $2"
