#!/usr/bin/env bash
# The window at the desktop scales users set, on one Xvfb + openbox with a
# screen large enough for it, one setting after another: Xft.dpi 96, 120, 144,
# 192 and 240, QT_SCREEN_SCALE_FACTORS=2 (as Plasma exports it on X11) and
# QT_SCALE_FACTOR=2. The whole part of the scale is a device pixel ratio k and
# the form scales the pixels per inch that remain by the height N of "0" in its
# font, so the client area is k times the 300 x 331 layout scaled by N / 12. At
# each: that size, centred with its frame; the band's width in device pixels;
# each shown picture equal to the built-in one enlarged k times, pixel for
# pixel; the hint's place under a resting pointer; maximise and restore; a
# press and a press, ending with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

mul_div() { echo $((($1 * $2 + $3 / 2) / $3)); }

# scaled_screen STATE: waits for the state at ratio $ratio and scale $n (see
# scaled-screen.py) and sets band_width and picture to what it shows.
scaled_screen() {
  local report
  client_geometry
  report=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/scaled-screen.py" "$client_x" "$client_y" "$ratio" "$n" \
    "$1" "$E2E_ASSETS" "$E2E_TIMEOUT" "$e2e_dir/$1.ppm") || fail "the window does not show the $1 state"
  band_width=$(sed -n 's/^band //p' <<<"$report")
  picture=$(sed -n 's/^picture //p' <<<"$report")
  mixed_blocks=$(sed -n 's/^mixed blocks //p' <<<"$report")
}

start_desktop 2048x1536x24

# check_setting NAME ENVIRONMENT XFT_DPI RATIO N: one scale setting, its
# expected device pixel ratio and N, checked from start to exit.
check_setting() {
  local setting=$1 environment=$2 dpi=$3
  ratio=$4 n=$5
  echo "--- $setting: ratio $ratio, N $n"
  xrdb -nocpp -merge <<<"Xft.dpi: $dpi"
  # shellcheck disable=SC2086 # the environment is a list of settings, or none
  start_program $environment
  find_main_window
  poll "the main window to be mapped" window_viewable "$window"
  poll "the main window to be active" window_active "$window"

  local width=$((ratio * $(mul_div "$CLIENT_WIDTH" "$n" 12))) height=$((ratio * $(mul_div "$CLIENT_HEIGHT" "$n" 12)))
  client_geometry
  expect_equal "client size" "${client_width}x$client_height" "${width}x$height"
  expect_centred

  scaled_screen start
  expect_equal "the band's width in device pixels" "$band_width" $((ratio * ($(mul_div 5 "$n" 12) - 1)))
  expect_equal "picture shown at start, enlarged $ratio times" "$picture" title.bmp

  # A hand comes in from the left, across the form and the band, which show no
  # hint, onto the title picture, and rests there; the hint shows just below
  # the pointer, 20 logical pixels down.
  local corner=$((2 * $(mul_div 5 "$n" 12) * ratio))
  local x=$((client_x + corner + 60 * ratio)) y=$((client_y + corner + 40 * ratio)) step
  for step in -12 -6 2 $((corner / ratio - 2)); do
    move_pointer $((client_x + step * ratio)) "$y"
  done
  move_pointer "$x" "$y"
  poll "the hint to show" hint_shown
  local hint
  hint=$(window_geometry "$(hint_windows | head -n1)")
  expect_equal "the hint's corner under the pointer at $x,$y" "${hint%% *}" "$x,$((y + 20 * ratio))"
  move_pointer 0 0

  local normal
  normal=$(window_geometry "$window")
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  poll "the window to be maximised" is_maximised
  client_grown() {
    client_geometry
    ((client_width > width && client_height > height))
  }
  poll "the client area to grow" client_grown
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  poll "the window to be restored" is_normal
  restored() { [[ $(window_geometry "$window") == "$normal" ]]; }
  poll "the window to come back to $normal" restored
  echo "ok: maximised and restored to $normal"

  press_key space
  scaled_screen fortune
  expect_equal "the yellow band's width in device pixels" "$band_width" $((ratio * ($(mul_div 5 "$n" 12) - 1)))
  echo "ok: the fortune's picture $picture, enlarged $ratio times"
  # The fortune's message, drawn at the device resolution: its strokes' edges
  # fall inside blocks of ratio x ratio device pixels.
  if ((ratio > 1)); then
    ((mixed_blocks > 200)) ||
      fail "only $mixed_blocks blocks of ${ratio}x$ratio device pixels in the text area hold more than one colour"
    echo "ok: $mixed_blocks blocks of ${ratio}x$ratio device pixels in the text area hold more than one colour"
  fi
  press_key space
  wait_exit
}

check_setting "Xft.dpi 96" "" 96 1 12
check_setting "Xft.dpi 120" "" 120 1 15
check_setting "Xft.dpi 144" "" 144 1 18
check_setting "Xft.dpi 192" "" 192 2 12
check_setting "Xft.dpi 240" "" 240 2 15
check_setting "QT_SCREEN_SCALE_FACTORS=2" QT_SCREEN_SCALE_FACTORS=2 96 2 12
check_setting "QT_SCALE_FACTOR=2" QT_SCALE_FACTOR=2 96 2 12
