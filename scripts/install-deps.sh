#!/usr/bin/env bash
# Installs the Debian packages the program needs to build and run;
# with --test also those its tests need. Asks apt only for what is missing.
# Works on bookworm, trixie and sid: where a package's name differs between
# them, the suite's own apt says which it has.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

# apt knows no package before its first update on a fresh system.
apt-cache show --no-all-versions dpkg >/dev/null 2>&1 || "${as_root[@]}" apt-get update -q

packages=(cmake g++ make pkg-config qt6-base-dev libjpeg62-turbo-dev libxcb1-dev libxcb-xkb-dev fonts-ipafont-gothic)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
             xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick xsettingsd
             appstream desktop-file-utils dpkg-dev file wmctrl lintian piuparts debootstrap
             clang clang-format llvm strace valgrind libjpeg-turbo-progs hyperfine
             dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-gi python3-pil orca speech-dispatcher
             xfwm4 metacity mutter kwin-x11 kwin-wayland kwin-style-breeze weston xwayland qt6-wayland
             fonts-dejavu-core fonts-vlgothic)
  # Faces that stand in for IPAPGothic on other distributions.
  packages+=(fonts-noto-cjk)
  # The Debian package's tests: hardening-check.
  packages+=(devscripts)
  # The sanitizers' runtime of the suite's clang (clang 14 on bookworm, 19 on
  # trixie), and appstream-util, which sid no longer has (its check is then
  # skipped).
  clang_version=$(apt-cache depends clang | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
  [[ -n $clang_version ]] || { echo "apt names no clang-N that clang depends on" >&2; exit 1; }
  packages+=("libclang-rt-$clang_version-dev")
  candidate=$(apt-cache policy appstream-util | sed -n 's/^ *Candidate: //p')
  [[ $candidate == "" || $candidate == "(none)" ]] || packages+=(appstream-util)
fi

install_missing "${packages[@]}"
