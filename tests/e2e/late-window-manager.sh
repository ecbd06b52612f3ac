#!/usr/bin/env bash
# A window manager that starts after the program, as in a session still
# starting: the window, placed while none ran, ends centred with the frame
# that openbox puts round it 0.8 s after the program's start. At device pixel
# ratio 2 (E2E_RATIO) the frame comes in device pixels and the window moves
# in logical ones: centred to less than one logical pixel.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x_server
started=${EPOCHREALTIME/./}
start_program
find_main_window
poll "the main window to be mapped" window_viewable "$window"
# Openbox comes 0.8 s after the program, and after the window is placed
# however slow the program is today.
late=$((started + 800000 - ${EPOCHREALTIME/./}))
((late <= 0)) || sleep "$(printf '0.%06d' "$late")"
window_manager_running && fail "a window manager runs already"
start_window_manager openbox

has_frame_extents() { [[ $(xprop -id "$window" -notype _NET_FRAME_EXTENTS) == *=* ]]; }
poll "openbox to frame the window" has_frame_extents
poll "the window to be centred with its frame" is_centred
expect_client_size
expect_centred
# Openbox leaves the focus where it finds it; a user clicks or switches to the window.
xdotool windowactivate "$window"
poll "the main window to be active" window_active "$window"
poll "the band to be painted aqua" band_is "$AQUA"

draw_and_close
