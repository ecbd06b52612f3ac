#!/usr/bin/env bash
# Makes the release tarball lunapa2002-VERSION.tar.xz from git: the files git
# tracks, under lunapa2002-VERSION/, and nothing else (no build directory).
# The Debian packaging (debian/) stays out: the tarball is the Debian source
# package's .orig tarball, and debian/ is the package's own part of it.
# The version is the project's own, from CMakeLists.txt. Prints the
# tarball's path.
#   scripts/make-release.sh [--work-tree] [OUTPUT_DIR]
# Packs HEAD, or with --work-tree the files as they stand in the work tree,
# untracked ones included unless git ignores them (what the package tests
# build).
set -euo pipefail
cd "$(dirname "$0")/.."

tree=HEAD
if [[ ${1:-} == --work-tree ]]; then
  shift
  index=$(mktemp)
  trap 'rm -f "$index"' EXIT
  GIT_INDEX_FILE=$index git read-tree HEAD
  GIT_INDEX_FILE=$index git add --all
  tree=$(GIT_INDEX_FILE=$index git write-tree)
fi
output=${1:-.}

version=$(sed -n 's/^project(lunapa2002 VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
name=lunapa2002-$version
mkdir -p "$output"
git archive --format=tar --prefix="$name/" "$tree" -- . ':(exclude)debian' | xz -9 --threads=1 >"$output/$name.tar.xz"
echo "$output/$name.tar.xz"
