#!/usr/bin/env bash
# Rebuilds the pictures and the icon in assets/ from the freely licensed cat
# photographs in assets/photos/ (their sources and licences are in
# assets/CREDITS and debian/copyright). The program's build does not run
# this: the built files are committed.
#
# Tools and fonts it installs with apt-get when missing:
#   python3-pil              composing, lettering, quantising (run with /usr/bin/python3)
#   libjpeg-turbo-progs      cjpeg, the baseline JPEG encoder
#   fonts-noto-cjk           Noto Sans CJK JP Bold and Regular
#   fonts-seto               the hand-written lettering of image3
#   fonts-kouzan-mouhitsu    the brush lettering of image4
#   fonts-motoya-l-maruberi  the rounded lettering of image5
#
# Usage: scripts/make-assets.sh [--preview DIR]   (--preview also writes PNGs to look at)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/lib/packages.sh"

tools=(python3-pil libjpeg-turbo-progs fonts-noto-cjk fonts-seto fonts-kouzan-mouhitsu
       fonts-motoya-l-maruberi)

install_missing "${tools[@]}"

/usr/bin/python3 "$repo/scripts/make_assets.py" "$repo/assets/photos" "$repo/assets" "$@"
