#!/usr/bin/env bash
# The package's own autopkgtest (debian/tests), as Debian's CI runs it: in a
# clean chroot, autopkgtest installs the .deb that deb_package built and what
# the tests declare, and runs them against the installed program.
# Usage: autopkgtest.sh SOURCE_DIR PACKAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=$1 package_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/chroot.sh"

ensure_build_system "$source_dir"
started=$SECONDS
unpack_chroot "$build_system"
mkdir "$chroot_dir/tmp/package"
cp "$package_dir"/lunapa2002_*.{deb,dsc,tar.xz} "$chroot_dir/tmp/package/"
{ in_chroot apt-get update -q && in_chroot apt-get install -y -q --no-install-recommends autopkgtest; } \
  >"$e2e_dir/apt.log" 2>&1 || fail "installing autopkgtest failed: $(tail -n 30 "$e2e_dir/apt.log")"
in_chroot sh -c 'autopkgtest /tmp/package/*.deb /tmp/package/*.dsc -- null' >"$e2e_dir/autopkgtest.log" 2>&1 ||
  fail "autopkgtest failed: $(tail -n 60 "$e2e_dir/autopkgtest.log")"
grep -E '^installed-program +PASS' "$e2e_dir/autopkgtest.log" ||
  fail "autopkgtest did not pass installed-program: $(tail -n 20 "$e2e_dir/autopkgtest.log")"
echo "ok: autopkgtest passed against the installed package ($((SECONDS - started)) s)"
