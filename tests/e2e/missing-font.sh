#!/usr/bin/env bash
# Without IPAPGothic, as after a build on a machine without
# fonts-ipafont-gothic: the program still starts and takes two presses as
# ever, and says in one line on stderr which face is missing and which
# package brings it; whether another Japanese face stands in or none can
# show Japanese at all. With the face there it says nothing. Each run sees
# only the font folders of a minimal fontconfig configuration.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly MISSING="lunapa2002: the font IPAPGothic is not installed (package fonts-ipafont-gothic)"

# with_fonts EXPECTED_STDERR FOLDER...: one session seeing only those fonts.
with_fonts() {
  local expected=$1 folder
  shift
  echo "--- fonts of $*"
  local config="$e2e_dir/fonts.conf"
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for folder in "$@"; do
      [[ -d $folder ]] || fail "no font folder $folder"
      echo "  <dir>$folder</dir>"
    done
    echo "  <cachedir>$e2e_dir/fontconfig</cachedir>"
    echo '</fontconfig>'
  } >"$config"
  start_program FONTCONFIG_FILE="$config"
  await_main_window
  draw_then_close
  expect_equal "stderr" "$(<"$e2e_dir/program.err")" "$expected"
}

start_desktop
readonly FONTS=/usr/share/fonts
with_fonts "$MISSING; the texts show in the Japanese face that fontconfig picks in its place" \
  $FONTS/truetype/dejavu $FONTS/truetype/vlgothic
with_fonts "$MISSING, and no installed font can show Japanese: the texts show as empty boxes" $FONTS/truetype/dejavu
with_fonts "" $FONTS/truetype/dejavu $FONTS/opentype/ipafont-gothic
