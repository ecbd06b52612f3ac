#!/usr/bin/env bash
# The same source gives the same package, byte for byte: the source package
# that deb_package built is built again in another clean chroot, in a deeper
# build path, seven hours later by the clock, in another time zone and under
# umask 002 instead of 022 (and without running the tests, which builds no
# test but must change nothing else), on every core the machine has as the
# first build. Every .deb of the two builds, the program's and its debug
# symbols', has the same checksum.
# Usage: reproducible.sh SOURCE_DIR PACKAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=$1 package_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/chroot.sh"

ensure_build_system "$source_dir"
source_package=$(ls "$package_dir"/lunapa2002_*.dsc)
build_package "$source_package" /build/another/and/a/deeper/path 002 Asia/Tokyo "nocheck parallel=$(nproc)" \
  faketime -f +7h dpkg-buildpackage -us -uc -b
(cd "$package_dir" && sha256sum lunapa2002*.deb) >"$e2e_dir/first.sums"
(cd "$e2e_dir/built" && sha256sum lunapa2002*.deb) >"$e2e_dir/second.sums"
[[ $(wc -l <"$e2e_dir/first.sums") -ge 1 ]] || fail "the first build made no .deb"
diff "$e2e_dir/first.sums" "$e2e_dir/second.sums" >&2 ||
  fail "the two builds differ (< first, > second); diffoscope on the two .deb files shows where"
sed 's/^/ok: both builds made /' "$e2e_dir/first.sums"
