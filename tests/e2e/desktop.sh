#!/usr/bin/env bash
# The window on one desktop's window manager (openbox, xfwm4, metacity,
# mutter or kwin, named as the argument): client 300 x 331, centred with its
# frame; a drag of the frame's corner leaves it as it was, where the same drag
# resizes an ordinary window; maximising fills the work area and restoring
# brings back the centred 300 x 331; a press and a press end the program with
# exit code 0. Started maximised (LUNAPA_SHOW_COMMAND=3), it fills the work
# area, and restoring it brings the centred 300 x 331.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

window_manager=${1:?the window manager}
start_desktop 1024x768x24 "$window_manager"
echo "--- $window_manager"

# Where this window manager's frame takes a drag: xmessage's window resizes.
xmessage -geometry 200x100+40+40 "a resizable window" >"$e2e_dir/xmessage.log" 2>&1 &
control_pid=$!
control_shown() { [[ -n $(xdotool search --onlyvisible --class Xmessage 2>/dev/null) ]]; }
# A loaded machine may take seconds to start it.
E2E_TIMEOUT=$((E2E_TIMEOUT * 3)) poll "xmessage's window to show" control_shown
window=$(xdotool search --onlyvisible --class Xmessage | head -n1)
has_frame_extents() { [[ $(xprop -id "$window" -notype _NET_FRAME_EXTENTS) == *=* ]]; }
poll "xmessage's window to be framed" has_frame_extents
# A window manager still settling in, or slow to redraw on a loaded machine,
# may let the first drags pass: try until one resizes it, resting longer on
# the corner each round. The program's drags rest as long as the one that
# worked.
drag_offset="" rest=0.2
deadline=$((${EPOCHREALTIME/./} + 3 * E2E_TIMEOUT * 1000000))
while [[ -z $drag_offset ]] && ((${EPOCHREALTIME/./} < deadline)); do
  for offset in -1 2; do
    client_geometry
    before="${client_width}x$client_height"
    drag_frame_corner "$offset" "$rest"
    client_geometry
    if [[ "${client_width}x$client_height" != "$before" ]]; then
      drag_offset=$offset
      echo "ok: a drag $offset px from the frame's corner resizes xmessage from $before to ${client_width}x$client_height"
      break
    fi
    echo "a drag $offset px from the frame's corner, after resting ${rest}s, left xmessage at $before"
  done
  [[ -n $drag_offset ]] || rest=$(printf '%s' "$rest" | awk '{ print $1 + 0.2 }')
done
[[ -n $drag_offset ]] || fail "no drag of the frame's corner resized xmessage's window"
kill "$control_pid"
wait "$control_pid" 2>/dev/null || true
control_pid=""

start_program
await_main_window
expect_client_size
expect_centred
frame_geometry
centred="$frame_x,$frame_y ${frame_width}x$frame_height"

drag_frame_corner "$drag_offset" "$rest"
expect_client_size
frame_geometry
expect_equal "frame after dragging its corner" "$frame_x,$frame_y ${frame_width}x$frame_height" "$centred"

fills_work_area() {
  is_maximised && frame_geometry && [[ "$frame_x,$frame_y ${frame_width}x$frame_height" == "$(work_area)" ]]
}
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
poll "the window to be maximised over the work area $(work_area)" fills_work_area
client_geometry
echo "ok: maximised, the client area is ${client_width}x$client_height"

restored() { is_normal && client_geometry && ((client_width == CLIENT_WIDTH && client_height == CLIENT_HEIGHT)) && is_centred; }
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll "the window to come back to 300 x 331, centred" restored
expect_client_size
expect_centred
# Restored, the frame is as fixed as before.
drag_frame_corner "$drag_offset" "$rest"
expect_client_size
expect_centred

draw_and_close

echo "--- started maximised"
start_program LUNAPA_SHOW_COMMAND=3
find_main_window
poll "the window to be maximised over the work area $(work_area)" fills_work_area
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll "the window to come back to 300 x 331, centred" restored
expect_client_size
expect_centred
wmctrl -i -c "$window"
wait_exit
