#!/usr/bin/env bash
# The installed desktop files: the desktop entry and the AppStream metainfo
# pass their validators and agree with each other and with the install; the
# entry's name has a Latin default and the Japanese name beside it; the theme
# icons are the program's icon, at 32 x 32 as it is and at 64 x 64 and
# 128 x 128 with each of its pixels a square, and at 48 x 48 the same drawing
# in the same colours; corners transparent.
# Usage: desktop-files.sh PREFIX VERSION ICON.ico
set -euo pipefail
prefix=$1 version=$2 icon_file=$3

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

desktop_entry="$prefix/share/applications/io.github.lunapa2002.lunapa2002.desktop"
metainfo="$prefix/share/metainfo/io.github.lunapa2002.lunapa2002.metainfo.xml"

desktop-file-validate "$desktop_entry"
echo "ok: desktop-file-validate accepts $desktop_entry"
appstreamcli validate --no-net --pedantic "$metainfo"
# appstream-util is gone from sid: there appstreamcli alone validates it.
if command -v appstream-util >/dev/null; then
  appstream-util validate-relax --nonet "$metainfo"
else
  echo "skipped: appstream-util validate-relax (no appstream-util on this system)"
fi

key() { sed -n "s/^$1=//p" "$desktop_entry"; }
[[ $(key Name) =~ ^[A-Za-z][\ -~]*$ ]] || fail "Name is no Latin default: $(key Name)"
echo "ok: Name is in Latin letters: $(key Name)"
expect_equal "Name[ja]" "$(key 'Name\[ja\]')" "ルナパ２００２"
expect_equal "Icon" "$(key Icon)" "lunapa2002"
expect_equal "Exec" "$(key Exec)" "$prefix/games/lunapa2002"
[[ -x "$(key Exec)" ]] || fail "Exec names $(key Exec), which is not an installed program"

tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -n1; }
expect_equal "metainfo id, by its file name" "$(tag id).metainfo.xml" "$(basename "$metainfo")"
expect_equal "metainfo id, by the desktop entry's name" "$(tag id).desktop" "$(basename "$desktop_entry")"
expect_equal "metainfo's launchable" "$(tag launchable)" "$(basename "$desktop_entry")"
expect_equal "metainfo's binary" "$(tag binary)" "$(basename "$(key Exec)")"
expect_equal "metainfo's name" "$(tag name)" "$(key Name)"
expect_equal "metainfo's Japanese name" \
  "$(sed -n 's|.*<name xml:lang="ja">\(.*\)</name>.*|\1|p' "$metainfo")" "$(key 'Name\[ja\]')"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
expect_equal "metainfo's newest release" "$newest" "$version"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
colours() { convert "$1" -format %c histogram:info: | sed 's/^ *[0-9]*: //' | sort; }
transparent_pixels() { convert "$1" -alpha extract -negate -format "%[fx:int(mean*w*h+0.5)]" info:; }
for size in 32 48 64 128; do
  theme_icon="$prefix/share/icons/hicolor/${size}x$size/apps/lunapa2002.png"
  expect_equal "$size theme icon's size and type" "$(identify -format '%wx%h %m' "$theme_icon")" "${size}x$size PNG"
  if ((size % 32 == 0)); then
    convert "$icon_file" -filter point -resize "${size}x$size" "$scratch/icon-$size.png"
    differing=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/pixels-unlike.py" "$theme_icon" "$scratch/icon-$size.png")
    expect_equal "pixels of the $size theme icon unlike the program's icon at that size" "$differing" 0
  else
    # No whole multiple of 32: the drawing made again, in the icon's own colours, only its corners clear.
    expect_equal "$size theme icon's colours" "$(colours "$theme_icon")" "$(colours "$icon_file")"
    expect_equal "$size theme icon's transparent pixels" "$(transparent_pixels "$theme_icon")" 4
  fi
  last=$((size - 1))
  for corner in 0,0 $last,0 0,$last $last,$last; do
    expect_equal "$size theme icon's alpha at $corner" \
      "$(convert "$theme_icon" -format "%[fx:int(255*p{$corner}.a)]" info:)" 0
  done
done
