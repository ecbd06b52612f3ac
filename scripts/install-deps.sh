#!/usr/bin/env bash
# Installs the Debian packages the program needs to build and run;
# with --test also those its tests need. Asks apt only for what is missing.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libjpeg62-turbo-dev libxcb1-dev libxcb-xkb-dev fonts-ipafont-gothic)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
             xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick
             appstream appstream-util desktop-file-utils dpkg-dev file wmctrl lintian piuparts debootstrap
             clang clang-format libclang-rt-14-dev llvm strace valgrind libjpeg-turbo-progs hyperfine
             dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-gi python3-pil orca speech-dispatcher
             xfwm4 metacity mutter kwin-x11 kwin-wayland kwin-style-breeze weston xwayland qt6-wayland
             fonts-dejavu-core fonts-vlgothic)
  # The Debian package's tests: hardening-check.
  packages+=(devscripts)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
