#!/usr/bin/env bash
# Two monitors of different scale side by side, as Plasma on X11 names them in
# QT_SCREEN_SCALE_FACTORS: L at 100 % and R at 200 %. The window opens centred
# on L, in L's pixels; moved to R by the window manager it keeps its design
# size in logical pixels, twice as many device pixels, with the title picture
# doubled pixel for pixel and the button in view, the hint of the picture 20
# logical pixels below a resting pointer; maximised and restored there
# it comes back to that size; moved back to L it is 300 x 331 again; a press
# and a press end it with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop 3200x1200x24
xrandr --setmonitor L 1280/338x1024/270+0+0 screen
xrandr --setmonitor R 1920/254x1200/159+1280+0 none
readonly L_WIDTH=1280 L_HEIGHT=1024 R_LEFT=1280

# on_screen RATIO: the window shows the design at that ratio: its client size,
# the title picture enlarged RATIO times and the button's caption.
on_screen() {
  ratio=$1
  client_sized() {
    client_geometry
    [[ "${client_width}x$client_height" == "$((ratio * CLIENT_WIDTH))x$((ratio * CLIENT_HEIGHT))" ]]
  }
  poll "the client area to be $((ratio * CLIENT_WIDTH))x$((ratio * CLIENT_HEIGHT))" client_sized
  expect_client_size
  local picture
  picture=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/scaled-screen.py" "$client_x" "$client_y" "$ratio" 12 \
    start "$E2E_ASSETS" "$E2E_TIMEOUT" "$e2e_dir/ratio$ratio.ppm" | sed -n 's/^picture //p') ||
    fail "the title picture is not shown enlarged $ratio times"
  expect_equal "picture at ratio $ratio" "$picture" title.bmp
  # The button's caption, dark strokes inside its face.
  screenshot
  local strokes
  strokes=$(dark_pixels 110 308 83 17)
  ((strokes > 20 * ratio * ratio)) || fail "the button's caption is not in view at ratio $ratio: $strokes dark pixels"
  echo "ok: the button's caption in view at ratio $ratio, $strokes dark pixels"
}

start_program QT_SCREEN_SCALE_FACTORS="L=1;R=2"
find_main_window
poll "the main window to be mapped" window_viewable "$window"
poll "the main window to be active" window_active "$window"
on_screen 1
# Centred on L, the screen it opened on, in L's own pixels.
frame_geometry
expect_equal "outer place, centred on L" "$frame_x,$frame_y" \
  "$(((L_WIDTH - frame_width) / 2)),$(((L_HEIGHT - frame_height) / 2))"

xdotool windowmove "$window" $((R_LEFT + 300)) 200
on_screen 2
# A hand rests on the title picture, which lies at (10, 10) in the form: its
# hint shows 20 logical pixels below the pointer, 40 of R's device pixels.
x=$((client_x + 2 * 70)) y=$((client_y + 2 * 50))
move_pointer "$x" "$y"
poll "the hint to show on R" hint_shown
hint=$(window_geometry "$(hint_windows | head -n1)")
expect_equal "the hint's corner under the pointer at $x,$y on R" "${hint%% *}" "$x,$((y + 40))"
move_pointer 0 0
poll "the hint to go" eval '! hint_shown'
local_normal=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
poll "the window to be maximised" is_maximised
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll "the window to be restored" is_normal
on_screen 2
expect_equal "client size restored on R" "${client_width}x$client_height" "$local_normal"

xdotool windowmove "$window" 100 100
on_screen 1
press_key space
poll "the band to turn yellow" band_is "$YELLOW"
press_key space
wait_exit
