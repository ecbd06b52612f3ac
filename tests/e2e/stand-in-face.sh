#!/usr/bin/env bash
# Without IPAPGothic another Japanese face stands in, and every line of a
# fortune reads whole in it: the ink of the text stays inside the label, the
# lines keep to their cells without touching, and none is empty. Each run sees
# one face only, through a private fontconfig configuration; the fortune is
# chosen by freezing the program's calendar clock.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${FROZEN_CLOCK:?the library that freezes the calendar clock of the program}"
readonly LABEL_LEFT=16 LABEL_TOP=229
# Inside the etched frame, left of where a vertical scroll bar may come.
readonly INK_LEFT=8 INK_RIGHT=280 INK_TOP=222 INK_BOTTOM=297

# only_face FILE: a fontconfig configuration that sees that font file alone.
only_face() {
  local folder="$e2e_dir/face-$(basename "$1")"
  mkdir -p "$folder"
  ln -sf "$1" "$folder/"
  cat >"$e2e_dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder</dir>
  <cachedir>$e2e_dir/fontconfig</cachedir>
</fontconfig>
CONF
}

# inked_rows: the client rows between INK_TOP and INK_BOTTOM with a pixel
# darker than mid grey, one a line.
inked_rows() {
  convert "$shot" -crop "$(client_crop $INK_LEFT $INK_TOP $((INK_RIGHT - INK_LEFT + 1)) $((INK_BOTTOM - INK_TOP + 1)))" \
    +repage -colorspace Gray -threshold 40% txt:- |
    awk -F'[,:]' -v top=$INK_TOP -v ratio="$ratio" '/^[0-9]/ && /gray\(0\)|#000000/ {print top + int($2 / ratio)}' | sort -nu
}

# check_fortune FACE SECOND CELL PATTERN: the fortune of that second, drawn in
# FACE, has lines of CELL pixels; PATTERN has an x for each line with text and
# a - for each empty one.
check_fortune() {
  local face=$1 second=$2 cell=$3 pattern=$4
  echo "--- $(basename "$face"), the fortune of second $second"
  only_face "$face"
  start_program FONTCONFIG_FILE="$e2e_dir/fonts.conf" LD_PRELOAD="$FROZEN_CLOCK" FROZEN_CLOCK_SECOND="$second"
  await_main_window
  press_key space
  poll "the band to turn yellow" band_is "$YELLOW"
  local -a rows
  mapfile -t rows < <(inked_rows)
  ((${#rows[@]} > 0)) || fail "no ink in the text area"
  local bottom=$((LABEL_TOP + cell * ${#pattern}))
  # The label's bottom row inked would be a line cut off at its edge.
  ((rows[-1] < bottom - 1)) ||
    fail "ink reaches row ${rows[-1]}, the label ends above row $bottom: its last line is cut or runs out of it"
  ((rows[0] >= LABEL_TOP)) || fail "ink begins at row ${rows[0]}, above the label's top $LABEL_TOP"
  local -A inked=()
  local row line
  for row in "${rows[@]}"; do inked[$row]=1; done
  for ((line = 0; line < ${#pattern}; ++line)); do
    local top=$((LABEL_TOP + cell * line)) has_ink=""
    for ((row = top; row < top + cell; ++row)); do [[ -n ${inked[$row]:-} ]] && has_ink=1; done
    if [[ ${pattern:line:1} == x ]]; then
      [[ -n $has_ink ]] || fail "line $((line + 1)) shows no ink in its cell, rows $top to $((top + cell - 1))"
    else
      [[ -z $has_ink ]] || fail "the empty line $((line + 1)) has ink: a neighbour runs into its cell"
    fi
    # Ink on both sides of a boundary between cells is two lines touching.
    ((line == 0)) || [[ -z ${inked[$((top - 1))]:-} || -z ${inked[$top]:-} ]] ||
      fail "lines $line and $((line + 1)) touch: rows $((top - 1)) and $top both have ink"
  done
  echo "ok: ink in rows ${rows[0]} to ${rows[-1]}, lines of $cell pixels apart, inside the label (bottom $bottom)"
  press_key space
  wait_exit
}

start_desktop
for face in /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
  /usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf; do
  [[ -e $face ]] || fail "no font file $face"
  check_fortune "$face" 1700000006 13 xx--x
  check_fortune "$face" 1700000015 12 xxx-x
  check_fortune "$face" 1700000010 13 xx
done
