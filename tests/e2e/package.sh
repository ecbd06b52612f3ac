#!/usr/bin/env bash
# The Debian package as a distribution builds it: the release tarball of the
# work tree, unpacked in a clean bookworm chroot with only the Build-Depends,
# built by an unprivileged user with dpkg-buildpackage (its unit and
# offscreen tests included). Lintian finds no error and no warning in the
# .dsc, the .changes and the .deb; the package holds the game, its manual
# page, copyright and changelog, the desktop entry, the metainfo and the
# theme icons, depends on the Qt 6 runtime, libjpeg and the Japanese font,
# its dependencies resolve on this system, and the program it carries is
# hardened (hardening-check) and runs.
# What was built is left in PACKAGE_DIR for the other package tests.
# Needs root (chroot) and the network (apt), see chroot.sh.
# Usage: package.sh SOURCE_DIR VERSION PACKAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=$1 version=$2 package_dir=$3
source "$(dirname "${BASH_SOURCE[0]}")/chroot.sh"

rm -rf "$package_dir"
ensure_build_system "$source_dir"
tarball=$("$source_dir/scripts/make-release.sh" --work-tree "$e2e_dir")
build_package "$tarball" /build/first 022 UTC '' dpkg-buildpackage -us -uc
mv "$e2e_dir/built" "$package_dir"
package=$(ls "$package_dir"/lunapa2002_"$version"_*.deb)
changes=$(ls "$package_dir"/lunapa2002_"$version"_*.changes)
echo "ok: built $(cd "$package_dir" && echo *)"

# Errors and warnings fail; informational and pedantic tags are shown.
lintian --info --fail-on error,warning --display-level '>=pedantic' "$changes" >"$e2e_dir/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v '^running with root' "$e2e_dir/lintian.log")"
grep -v '^running with root' "$e2e_dir/lintian.log" || true
grep -q "lunapa2002_$version.dsc" "$changes" || fail "the .changes lists no .dsc"
echo "ok: lintian reports no error and no warning in the .dsc, the .changes and the .deb"

field() { dpkg-deb --field "$package" "$1"; }
expect_equal "Package" "$(field Package)" lunapa2002
expect_equal "Version" "$(field Version)" "$version"
depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo fonts-ipafont-gothic; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
  echo "ok: depends on $needed"
done

contents=$(dpkg-deb --contents "$package" | awk '{print $NF}')
for path in ./usr/games/lunapa2002 ./usr/share/man/man6/lunapa2002.6.gz \
  ./usr/share/doc/lunapa2002/copyright ./usr/share/doc/lunapa2002/changelog.gz \
  ./usr/share/doc/lunapa2002/CREDITS.gz \
  ./usr/share/applications/io.github.lunapa2002.lunapa2002.desktop \
  ./usr/share/metainfo/io.github.lunapa2002.lunapa2002.metainfo.xml \
  ./usr/share/icons/hicolor/{32x32,48x48,64x64,128x128}/apps/lunapa2002.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
  echo "ok: holds $path"
done
grep -qx './usr/share/metainfo/.*\.metainfo\.xml' <<<"$contents" || fail "the package holds no AppStream metainfo"
echo "ok: holds $(grep -x './usr/share/metainfo/.*\.metainfo\.xml' <<<"$contents")"

# apt resolves its dependencies here without installing anything.
apt-get install --simulate "$package" >"$e2e_dir/apt.log" 2>&1 ||
  fail "apt cannot install the package: $(tail -n 20 "$e2e_dir/apt.log")"
echo "ok: apt would install it"

# Unpacked: its changelog and menu entry agree with the package, and the
# program it carries runs: it shows its window and ends with 0.
dpkg-deb --extract "$package" "$e2e_dir/root"
zcat "$e2e_dir/root/usr/share/doc/lunapa2002/changelog.gz" >"$e2e_dir/changelog"
expect_equal "the changelog's newest version" "$(dpkg-parsechangelog -l "$e2e_dir/changelog" -S Version)" "$version"
# Control-flow protection is left out of the check: bookworm's C start files
# (crt1.o, crti.o) carry no IBT/SHSTK note, so no program linked there has one.
hardening-check --nocfprotection "$e2e_dir/root/usr/games/lunapa2002" >"$e2e_dir/hardening.log" 2>&1 ||
  fail "the packaged program is not hardened: $(cat "$e2e_dir/hardening.log")"
echo "ok: hardening-check passes on the packaged program"
expect_equal "the desktop entry's Exec" \
  "$(sed -n 's/^Exec=//p' "$e2e_dir/root/usr/share/applications/io.github.lunapa2002.lunapa2002.desktop")" /usr/games/lunapa2002
LUNAPA2002="$e2e_dir/root/usr/games/lunapa2002"
start_desktop
start_program
await_main_window
expect_client_size
kill -TERM "$program_pid"
wait_exit
