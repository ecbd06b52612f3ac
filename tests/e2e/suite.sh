#!/usr/bin/env bash
# The package on another Debian suite, tested there as on this machine: a
# fresh chroot of SUITE with the test tools (Xvfb, openbox, xdotool,
# ImageMagick, weston, mutter, Orca, AT-SPI, speech-dispatcher of that suite),
# the package built for SUITE installed in it with apt, and a set of the
# end-to-end tests run inside it against the installed /usr/games/lunapa2002,
# each on the chroot's own Xvfb and compositors: the window, the presses, the
# ways to close it, the Wayland sessions on weston and mutter (the native
# window pressed twice there), the AT-SPI tree and what Orca says. Every test runs, bounded in time, and each failure is
# named at the end. Skipped when no package for SUITE was built.
# The system with the tools is made once from the suite's minimal base
# system and kept in the cache of chroot.sh, under a name that changes with
# the list of tools. Needs root, debootstrap and the network.
# Usage: suite.sh SUITE PACKAGE_DIR SOURCE_DIR FROZEN_CLOCK
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
distribution=$1 package_dir=$2 source_dir=$3 frozen_clock=$4
shopt -s nullglob
packages=("$package_dir"/lunapa2002_*.deb)
shopt -u nullglob
if ((${#packages[@]} != 1)); then
  echo "skipped: no package built for $distribution in $package_dir (${#packages[@]} found)"
  exit 77
fi
package=${packages[0]}
source "$(dirname "${BASH_SOURCE[0]}")/chroot.sh"
[[ $distribution == "$1" ]] || fail "chroot.sh makes $distribution systems, not $1 ones"

# What the tests run, of the suite's own versions. The program's Wayland
# platform is only recommended by the package: named here.
tools=(xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick wmctrl
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-pil orca speech-dispatcher
  weston xwayland mutter qt6-wayland fonts-dejavu-core)
# The test, its timeout in seconds and how it is run (with the bus it wants).
readonly -a tests=(
  "window 120 bash window.sh"
  "press 120 bash press.sh"
  "closing 180 bash closing.sh"
  "wayland 180 dbus-run-session -- bash wayland.sh"
  "wayland-press 180 bash wayland-press.sh"
  "accessibility 120 bash accessibility.sh"
  "screen-reader-1 180 bash screen-reader.sh 1700000006 爆吉 買ったばかりのポーチにネコキックされても怒ら まこちゃん"
)

ensure_system_with e2e "${tools[@]}"
test_system=$kept_system
started=$SECONDS
unpack_chroot "$test_system"
# Mesa and the compositors look at the devices; the screen reader's
# speech server wants a terminal device.
mount -o bind,ro /sys "$chroot_dir/sys"
mounted+=("$chroot_dir/sys")
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$chroot_dir/dev/pts"
mounted+=("$chroot_dir/dev/pts")
cp "$package" "$chroot_dir/tmp/"
{ in_chroot apt-get update -q && in_chroot apt-get install -y -q --no-install-recommends "/tmp/$(basename "$package")"; } \
  >"$e2e_dir/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 30 "$e2e_dir/apt.log")"
qt=$(in_chroot dpkg-query -W -f='${Version}' libqt6core6t64 2>/dev/null || in_chroot dpkg-query -W -f='${Version}' libqt6core6)
echo "ok: installed $(basename "$package") on $distribution, Qt $qt ($((SECONDS - started)) s)"

# The tests and the pictures they compare with, and the clock the screen
# reader's fortunes are drawn at (a plain C library, which runs on newer
# systems as built here).
tests_dir=/tmp/lunapa2002-tests
mkdir -p "$chroot_dir$tests_dir"
cp -r "$source_dir/tests/e2e" "$source_dir/assets" "$chroot_dir$tests_dir/"
cp "$frozen_clock" "$chroot_dir$tests_dir/frozen_clock.so"

failed=()
for entry in "${tests[@]}"; do
  read -r name limit command <<<"$entry"
  script=$(grep -o '[a-z-]*\.sh' <<<"$command" | head -n1)
  if [[ ! -e $source_dir/tests/e2e/$script ]]; then
    echo "skip: $name: this tree has no $script"
    continue
  fi
  echo "=== $name on $distribution"
  started=$SECONDS status=0
  # A test that hangs is ended, its whole process group with it.
  timeout --kill-after=10 "$limit" chroot "$chroot_dir" env -i \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/root LC_ALL=C.UTF-8 \
    LUNAPA2002=/usr/games/lunapa2002 E2E_ASSETS="$tests_dir/assets" E2E_ARTIFACTS="/tmp/artifacts/$name" \
    FROZEN_CLOCK="$tests_dir/frozen_clock.so" ${E2E_TIMEOUT:+E2E_TIMEOUT=$E2E_TIMEOUT} \
    sh -c "cd $tests_dir/e2e && exec $command" </dev/null 2>&1 | sed "s/^/$name: /" || status=$?
  if ((status == 0)); then
    echo "ok: $name passes on $distribution ($((SECONDS - started)) s)"
  else
    ((status == 124)) && echo "$name: ended after its ${limit}s"
    failed+=("$name")
  fi
done
if [[ -n ${E2E_ARTIFACTS:-} && -d $chroot_dir/tmp/artifacts ]]; then
  mkdir -p "$E2E_ARTIFACTS"
  cp -r "$chroot_dir/tmp/artifacts/." "$E2E_ARTIFACTS/"
fi
((${#failed[@]} == 0)) || fail "on $distribution (Qt $qt) these fail: ${failed[*]}"
echo "ok: every test of the set passes on $distribution (Qt $qt)"
