#!/usr/bin/env bash
# The two presses: the first draws a fortune (yellow band, the fortune's
# picture in place of the title picture, its message, the button's new
# caption), the second ends the program with exit code 0. Run once with Space
# twice, once with a mouse click and then Enter.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The extent across of the button caption's dark pixels, in its upper rows
# (a scroll bar may cover the lower ones once a fortune is shown).
caption_width() {
  convert "$shot" -crop "87x10+$((client_x + 108))+$((client_y + 306))" +repage -colorspace Gray \
    -threshold 40% -trim -format '%w' info:
}

# press_and_check FIRST_PRESS SECOND_PRESS: each "space", "Return" or "click".
press_and_check() {
  echo "--- $1, then $2"
  start_program
  await_main_window

  expect_equal "band at start" "$(band_colours)" "$AQUA"
  expect_equal "pixels of the title picture unlike title.bmp" "$(title_unlike)" 0
  local point x y
  for point in "0 0" "279 0" "0 199" "279 199" "140 100"; do
    read -r x y <<<"$point"
    expect_equal "title picture's pixel $x,$y" "$(client_rgb $((10 + x)) $((10 + y)))" "$(title_bmp_rgb "$x" "$y")"
  done
  expect_equal "dark pixels in the empty text area" "$(dark_pixels 16 229 270 65)" 0
  local caption_before
  caption_before=$(caption_width)

  press "$1"
  poll "the band to turn yellow" band_is "$YELLOW"
  local unlike caption_after
  unlike=$(title_unlike)
  ((unlike > 280 * 200 / 2)) || fail "only $unlike pixels of the picture changed from the title picture"
  echo "ok: $unlike of the picture's 56000 pixels differ from the title picture"
  local text
  text=$(dark_pixels 16 229 270 65)
  ((text > 50)) || fail "the text area shows $text dark pixels, no message"
  echo "ok: the text area shows $text dark pixels of text"
  caption_after=$(caption_width)
  ((caption_after + 20 < caption_before)) ||
    fail "the caption is ${caption_after}px wide, was ${caption_before}px: not the shorter \"閉じる\""
  echo "ok: the button's caption shrank from ${caption_before}px to ${caption_after}px"

  press "$2"
  wait_exit
}

press() {
  case $1 in
  click)
    client_geometry
    click_at $((client_x + 104 + 95 / 2)) $((client_y + 304 + 8))
    move_pointer 0 0
    ;;
  *) press_key "$1" ;;
  esac
}

start_desktop
press_and_check space space
press_and_check click Return
