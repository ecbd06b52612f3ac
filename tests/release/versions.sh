#!/usr/bin/env bash
# The release's version is CMake's project version; every other place that
# names it follows: the upstream part of the Debian changelog's newest entry
# (the package is 3.0 (quilt), so a Debian revision follows), the newest entry
# of NEWS and the newest release of the AppStream metainfo.
# Usage: versions.sh SOURCE_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/checks.sh"
source_dir=$1 version=$2

debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[[ $debian_version == *-+([0-9a-z.~+]) ]] || fail "the Debian changelog's version $debian_version has no Debian revision"
expect_equal "the Debian changelog's upstream version" "${debian_version%-*}" "$version"
expect_equal "NEWS's newest entry" \
  "$(sed -n '1s/^lunapa2002 \([^ ]*\) .*/\1/p' "$source_dir/NEWS")" "$version"
expect_equal "the metainfo's newest release" \
  "$(grep -o -m1 '<release version="[^"]*"' "$source_dir"/app/*.metainfo.xml | cut -d'"' -f2)" "$version"
