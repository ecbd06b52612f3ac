#!/usr/bin/env bash
# The Debian package as a distribution builds it, for one Debian suite
# (bookworm unless named): the release tarball of the work tree as the .orig
# tarball, unpacked in a clean chroot of that suite with only the
# Build-Depends, built by an unprivileged user with dpkg-buildpackage (its
# unit and offscreen tests included). The suite's own lintian finds no error
# and no warning in the .dsc, the .changes and the .deb; every compile and
# link line carries Debian's flags, and the fortify level only once; the
# package holds the game, its manual page, copyright and changelogs, the
# desktop entry, the metainfo and the theme icons, depends on the Qt 6
# runtime, libjpeg and the Japanese font, its dependencies resolve on that
# suite, and the program it carries is hardened (the suite's hardening-check).
# On this machine's own suite the program it carries also starts.
# What was built is left in PACKAGE_DIR for the other package tests.
# Needs root (chroot) and the network (apt), see chroot.sh.
# Usage: package.sh SOURCE_DIR VERSION PACKAGE_DIR [SUITE]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=$1 version=$2 package_dir=$3 distribution=${4:-bookworm}
source "$(dirname "${BASH_SOURCE[0]}")/chroot.sh"

# What checks the package, of the suite's own versions (lintian validates
# the metainfo with appstream's appstreamcli).
check_tools=(lintian devscripts appstream)

debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
rm -rf "$package_dir"
ensure_build_system "$source_dir"
ensure_system_with check "${check_tools[@]}"
check_system=$kept_system
tarball=$("$source_dir/scripts/make-release.sh" --work-tree "$e2e_dir")
# On every core the machine has, as a build daemon would.
build_package "$tarball" /build/first 022 UTC "parallel=$(nproc)" dpkg-buildpackage -us -uc
mkdir -p "$(dirname "$package_dir")"
mv "$e2e_dir/built" "$package_dir"
package=$(ls "$package_dir"/lunapa2002_"$debian_version"_*.deb)
changes=$(ls "$package_dir"/lunapa2002_"$debian_version"_*.changes)
echo "ok: built $(cd "$package_dir" && echo *) on $distribution"
for part in "lunapa2002_$version.orig.tar.xz" "lunapa2002_$debian_version.debian.tar.xz"; do
  grep -q " $part\$" "$changes" || fail "the .changes lists no $part"
  echo "ok: the source package has $part"
done
cmp "$tarball" "$package_dir/lunapa2002_$version.orig.tar.xz" || fail "the .orig tarball is not the release tarball"
echo "ok: the .orig tarball is the release tarball"

# In a fresh system of the suite with its lintian, hardening-check and apt.
unpack_chroot "$check_system"
mkdir "$chroot_dir/tmp/package"
cp "$package_dir"/* "$chroot_dir/tmp/package/"
in_package_dir() { in_chroot sh -c "cd /tmp/package && $*"; }

# Debian's flags alone in the build (the suite's dpkg-buildflags, as
# debian/rules asks for them).
flags() { in_chroot env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
bash "$(dirname "${BASH_SOURCE[0]}")/build-flags.sh" "$e2e_dir/build.log" \
  "$(flags CXXFLAGS)" "$(flags CPPFLAGS)" "$(flags LDFLAGS)" || fail "the build does not use Debian's flags alone"

# Errors and warnings fail; informational and pedantic tags are shown. Two
# are left to a person and to the newer suites: no ITP has been filed, whose
# bug the changelog's first entry is to close (README, "For a sponsor"); and
# bookworm's lintian does not know the AppStream tag that the package's
# override names for the lintian of trixie and unstable.
suppressed=initial-upload-closes-no-bugs
[[ $distribution != bookworm ]] || suppressed+=,alien-tag
in_package_dir lintian --info --fail-on error,warning --display-level "'>=pedantic'" --suppress-tags "$suppressed" \
  "$(basename "$changes")" \
  >"$e2e_dir/lintian.log" 2>&1 || fail "lintian: $(grep -v '^running with root' "$e2e_dir/lintian.log")"
grep -v '^running with root' "$e2e_dir/lintian.log" || true
echo "ok: lintian $(in_chroot dpkg-query -W -f '${Version}' lintian) reports no error and no warning in the .dsc, the .changes and the .deb"

# The metainfo as the suite's appstreamcli reads it: lintian's override of
# its one tag (debian/lunapa2002.lintian-overrides) covers the missing
# homepage only.
in_package_dir dpkg-deb --extract "$(basename "$package")" root
in_chroot appstreamcli validate --no-net /tmp/package/root/usr/share/metainfo/io.github.lunapa2002.lunapa2002.metainfo.xml \
  >"$e2e_dir/appstream.log" 2>&1 || true
cat "$e2e_dir/appstream.log"
! grep -E '^[EW]:' "$e2e_dir/appstream.log" | grep -v ': url-homepage-missing$' ||
  fail "appstreamcli finds more than the missing homepage in the metainfo"
echo "ok: appstreamcli $(in_chroot dpkg-query -W -f '${Version}' appstream) finds no error or warning but the missing homepage"

field() { dpkg-deb --field "$package" "$1"; }
expect_equal "Package" "$(field Package)" lunapa2002
expect_equal "Version" "$(field Version)" "$debian_version"
depends=$(field Depends)
# The 64-bit time transition renamed Qt's libraries on trixie and later (t64).
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo fonts-ipafont-gothic; do
  [[ ", $depends," =~ ", $needed"(t64)?[\ ,] ]] || fail "Depends lacks $needed: $depends"
  echo "ok: depends on $needed"
done

contents=$(dpkg-deb --contents "$package" | awk '{print $NF}')
for path in ./usr/games/lunapa2002 ./usr/share/man/man6/lunapa2002.6.gz \
  ./usr/share/doc/lunapa2002/copyright ./usr/share/doc/lunapa2002/changelog.Debian.gz \
  ./usr/share/doc/lunapa2002/changelog.gz ./usr/share/doc/lunapa2002/CREDITS.gz \
  ./usr/share/doc/lunapa2002/AUTHORS \
  ./usr/share/applications/io.github.lunapa2002.lunapa2002.desktop \
  ./usr/share/metainfo/io.github.lunapa2002.lunapa2002.metainfo.xml \
  ./usr/share/icons/hicolor/{32x32,48x48,64x64,128x128}/apps/lunapa2002.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
  echo "ok: holds $path"
done

# apt resolves its dependencies on the suite without installing anything.
{ in_chroot apt-get update -q && in_package_dir apt-get install --simulate "./$(basename "$package")"; } \
  >"$e2e_dir/apt.log" 2>&1 || fail "apt cannot install the package: $(tail -n 20 "$e2e_dir/apt.log")"
echo "ok: apt would install it on $distribution"

# Unpacked: its changelogs agree with the package and the release, and the
# program it carries is hardened. Control-flow protection is left out: the C
# start files (crt1.o, crti.o) of bookworm, trixie and sid carry no IBT/SHSTK
# note, so no program linked there has one. Branch protection (BTI and PAC)
# is arm64's, so it is asked for there only; bookworm's hardening-check does
# not know it.
dpkg-deb --extract "$package" "$e2e_dir/root"
zcat "$e2e_dir/root/usr/share/doc/lunapa2002/changelog.Debian.gz" >"$e2e_dir/changelog.Debian"
expect_equal "the Debian changelog's newest version" \
  "$(dpkg-parsechangelog -l "$e2e_dir/changelog.Debian" -S Version)" "$debian_version"
expect_equal "the changelog's newest release" \
  "$(zcat "$e2e_dir/root/usr/share/doc/lunapa2002/changelog.gz" | sed -n '1s/^lunapa2002 \([^ ]*\) .*/\1/p')" "$version"
skips=(--nocfprotection)
help=$(in_chroot hardening-check --help 2>&1 || true)
if [[ $(dpkg-deb --field "$package" Architecture) != arm64 && $help == *--nobranchprotection* ]]; then
  skips+=(--nobranchprotection)
fi
in_chroot hardening-check "${skips[@]}" /tmp/package/root/usr/games/lunapa2002 >"$e2e_dir/hardening.log" 2>&1 ||
  fail "the packaged program is not hardened: $(cat "$e2e_dir/hardening.log")"
cat "$e2e_dir/hardening.log"
echo "ok: hardening-check $(in_chroot dpkg-query -W -f '${Version}' devscripts) ${skips[*]} passes on the packaged program"
unmount_chroot
rm -rf --one-file-system "$chroot_dir"

expect_equal "the desktop entry's Exec" \
  "$(sed -n 's/^Exec=//p' "$e2e_dir/root/usr/share/applications/io.github.lunapa2002.lunapa2002.desktop")" /usr/games/lunapa2002
if [[ $distribution != "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" ]]; then
  echo "ok: the program built for $distribution is started in that suite by e2e_suite_$distribution"
  exit 0
fi
LUNAPA2002="$e2e_dir/root/usr/games/lunapa2002"
start_desktop
start_program
await_main_window
expect_client_size
kill -TERM "$program_pid"
wait_exit
