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

tools=(python3-pil libjpeg-turbo-progs fonts-noto-cjk fonts-seto fonts-kouzan-mouhitsu
       fonts-motoya-l-maruberi)

missing=()
for package in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

/usr/bin/python3 "$repo/scripts/make_assets.py" "$repo/assets/photos" "$repo/assets" "$@"
