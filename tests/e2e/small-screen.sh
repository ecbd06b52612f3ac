#!/usr/bin/env bash
# On a 320 x 240 screen the maximised window's client area is less high than
# the controls reach: its vertical scroll bar shows from the start, before
# any press, and the wheel scrolls the button into reach of the mouse, which
# presses it; a second press ends the program with exit code 0. At device
# pixel ratio k (E2E_RATIO) the screen is k times as large in device pixels,
# the same 320 x 240 in logical ones, and the places below are logical.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly BUTTON_TOP=304 BUTTON_WIDTH=95 BUTTON_HEIGHT=25 LOWEST_EDGE=329

# client_size: sets width and height, the client area's size in logical
# pixels. The window manager sizes the window in device pixels, and Qt rounds
# a size that is not a whole number of logical pixels to the nearest, a half up.
client_size() {
  client_geometry
  width=$(((client_width + ratio / 2) / ratio)) height=$(((client_height + ratio / 2) / ratio))
}
client_fits_screen() {
  client_size
  ((width == 320 && height < CLIENT_HEIGHT))
}

start_desktop $((320 * ratio))x$((240 * ratio))x24
start_program LUNAPA_SHOW_COMMAND=3
find_main_window
poll "the main window to be mapped" window_viewable "$window"
poll "the window to be maximised" is_maximised
poll "the client area to fit the screen" client_fits_screen
echo "ok: maximised, client area ${width}x$height (${client_width}x$client_height device pixels)"

# The form's background, between its edge and Panel1; the strip down the
# client area's right edge shows it unless a scroll bar covers it.
screenshot
background=$(client_rgb 2 2)
right_edge() { region_colours $((width - 10)) 10 6 $((height - 20)); }
bar_shows() {
  screenshot
  client_size
  [[ $(right_edge) != "$background" ]]
}
poll "the vertical scroll bar to show" bar_shows
echo "ok: before any press a scroll bar covers the right edge, in $(right_edge | tr '\n' ' ')"

# The wheel over the window scrolls to the end, where the button's bottom
# edge lies on the client area's: everything moved up by the same offset.
offset=$((LOWEST_EDGE - height))
move_pointer $((client_x + ratio * 150)) $((client_y + ratio * height / 2))
xdotool click --repeat 12 --delay 50 5
move_pointer 0 0
# title.bmp's pixels where its lowest rows lie once scrolled.
title_scrolled_to_end() {
  screenshot
  local point x y
  for point in "0 199" "279 199" "140 150" "20 $((offset + 5))"; do
    read -r x y <<<"$point"
    [[ $(client_rgb $((10 + x)) $((10 + y - offset))) == "$(title_bmp_rgb "$x" "$y")" ]] || return 1
  done
}
poll "the wheel to scroll the window up by $offset pixels" title_scrolled_to_end
echo "ok: the wheel scrolled the contents up by $offset pixels"

# The mouse presses the button where it now lies: a fortune turns the band's
# lower side yellow, and the second press ends the program.
press_button() {
  click_at $((client_x + ratio * (104 + BUTTON_WIDTH / 2))) $((client_y + ratio * (BUTTON_TOP - offset + BUTTON_HEIGHT / 2)))
  move_pointer 0 0
}
lower_band_is() {
  screenshot
  [[ $(region_colours 6 $((210 - offset)) 280 4) == "$1" ]]
}
expect_equal "the band's lower side before the press" "$(region_colours 6 $((210 - offset)) 280 4)" "$AQUA"
press_button
poll "the band's lower side to turn yellow" lower_band_is "$YELLOW"
echo "ok: the mouse reached the button and drew a fortune"
# The fortune's text is wider than the window: a horizontal bar comes up too
# and moves the button again. The keyboard presses it wherever it is.
press_key space
wait_exit
