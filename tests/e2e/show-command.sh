#!/usr/bin/env bash
# The start-up show command a launcher gives in LUNAPA_SHOW_COMMAND: 3 shows
# the window maximised from the first; 7 starts it minimised, and restoring
# shows it in its normal state, centred at 300 x 331; any other value changes
# nothing.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop

echo "--- LUNAPA_SHOW_COMMAND=3"
start_program LUNAPA_SHOW_COMMAND=3
find_main_window
poll "the main window to be mapped" window_viewable "$window"
is_maximised || fail "first shown as '$(net_wm_state)', not maximised"
echo "ok: first shown maximised"
client_geometry
((client_width > CLIENT_WIDTH && client_height > CLIENT_HEIGHT)) ||
  fail "maximised, the client area is only ${client_width}x${client_height}"
poll "the band to be painted aqua" band_is "$AQUA"
draw_and_close

echo "--- LUNAPA_SHOW_COMMAND=7"
start_program LUNAPA_SHOW_COMMAND=7
find_main_window
poll "the main window to be minimised" is_minimised
window_viewable "$window" && fail "minimised, the window is still on the screen"
echo "ok: started minimised ($(wm_state), $(net_wm_state))"
# Restoring, as a taskbar does: activating the window.
xdotool windowactivate "$window"
poll "the window to be restored" is_normal
# Openbox slides a restored window into its place.
poll "the window to come to its centred place" is_centred
expect_client_size
expect_centred
poll "the main window to be active" window_active "$window"
poll "the band to be painted aqua" band_is "$AQUA"
expect_equal "pixels of the title picture unlike title.bmp" "$(title_unlike)" 0
draw_and_close

for value in 1 2 10 abc 3x "" " 3" -7 99999999999999999999; do
  echo "--- LUNAPA_SHOW_COMMAND='$value'"
  start_program "LUNAPA_SHOW_COMMAND=$value"
  await_main_window
  is_normal || fail "shown as '$(wm_state)', '$(net_wm_state)', not in the normal state"
  echo "ok: shown in the normal state"
  expect_client_size
  expect_centred
  wmctrl -i -c "$window"
  wait_exit
done
