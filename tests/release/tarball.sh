#!/usr/bin/env bash
# scripts/make-release.sh makes lunapa2002-VERSION.tar.xz from git: exactly
# the files HEAD tracks but the Debian packaging (debian/), under
# lunapa2002-VERSION/, with their modes, and no build directory, whatever
# lies in the work tree.
# Usage: tarball.sh SOURCE_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/checks.sh"
source_dir=$1 version=$2
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "skipped: $source_dir is not a git work tree"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

tarball=$("$source_dir/scripts/make-release.sh" "$scratch")
expect_equal "the tarball" "$tarball" "$scratch/lunapa2002-$version.tar.xz"
tar -tJvf "$tarball" | awk '$1 !~ /^d/ {print substr($1, 4, 1) == "x" ? "755" : "644", $NF}' | sort >"$scratch/packed"
git -C "$source_dir" ls-tree -r HEAD | awk -v top="lunapa2002-$version/" \
  '$4 !~ /^debian\// {print ($1 == "100755" ? "755" : "644"), top $4}' | sort >"$scratch/tracked"
diff "$scratch/tracked" "$scratch/packed" >"$scratch/difference" ||
  fail "the tarball differs from what HEAD tracks (< tracked, > packed): $(head -n 20 "$scratch/difference")"
echo "ok: the tarball holds the $(wc -l <"$scratch/tracked") files HEAD tracks outside debian/ and nothing else, modes kept"
