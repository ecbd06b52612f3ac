#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` in the build directory makes it; it holds
# the game, its manual page, copyright and changelog, the desktop entry, the
# metainfo and the theme icons, depends on the Qt 6 runtime, libjpeg and the
# Japanese font, lintian finds no error and no warning in it, its
# dependencies resolve on this system, and the program it carries runs.
# The package is left in PACKAGE_DIR for the install test.
# Usage: package.sh BUILD_DIR VERSION PACKAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=$1 version=$2 package_dir=$3

rm -rf "$package_dir"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$package_dir" >"$e2e_dir/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -n 20 "$e2e_dir/cpack.log")"
package=$(ls "$package_dir"/lunapa2002_"$version"_*.deb)
echo "ok: cpack made $(basename "$package")"

# Errors and warnings fail; informational tags (hardening, .comment) are shown.
lintian --info --fail-on error,warning --display-level '>=info' "$package" >"$e2e_dir/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v '^running with root' "$e2e_dir/lintian.log")"
grep -v '^running with root' "$e2e_dir/lintian.log" || true
echo "ok: lintian reports no error and no warning"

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

# apt resolves its dependencies here without installing anything.
apt-get install --simulate "$package" >"$e2e_dir/apt.log" 2>&1 ||
  fail "apt cannot install the package: $(tail -n 20 "$e2e_dir/apt.log")"
echo "ok: apt would install it"

# Unpacked: its changelog and menu entry agree with the package, and the
# program it carries runs: it shows its window and ends with 0.
dpkg-deb --extract "$package" "$e2e_dir/root"
zcat "$e2e_dir/root/usr/share/doc/lunapa2002/changelog.gz" >"$e2e_dir/changelog"
expect_equal "the changelog's newest version" "$(dpkg-parsechangelog -l "$e2e_dir/changelog" -S Version)" "$version"
expect_equal "the desktop entry's Exec" \
  "$(sed -n 's/^Exec=//p' "$e2e_dir/root/usr/share/applications/io.github.lunapa2002.lunapa2002.desktop")" /usr/games/lunapa2002
LUNAPA2002="$e2e_dir/root/usr/games/lunapa2002"
start_desktop
start_program
await_main_window
expect_client_size
kill -TERM "$program_pid"
wait_exit
