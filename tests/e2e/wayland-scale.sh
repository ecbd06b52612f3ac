#!/usr/bin/env bash
# A native Wayland window on an output of scale 2: the program draws its
# buffers at scale 2, twice its fixed size (minimum = maximum, which is what
# keeps a compositor from maximising it). On weston, which leaves the title bar
# to the client, the program's own title bar and frame lie round the 300 x 331
# client area in the same buffer, and the title bar shows no maximise box; on
# kwin_wayland, which draws it, the buffer is the client area alone, 600 x 662.
# kwin_wayland runs from a copy without its file capability, which a container
# refuses; where it does not run at all, its part is skipped.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland-lib.sh"

# last_request NAME: the arguments of the program's last request of that name.
last_request() { sed -n "s/.*\.$1(\(.*\))\$/\1/p" <<<"$(wayland_requests)" | tail -n1; }

# expect_scale_2_buffers: buffer scale 2, and the last buffer twice the
# window's geometry (the client area and the frame Qt draws, if any); sets
# geometry_width and geometry_height.
expect_scale_2_buffers() {
  expect_equal "buffer scale" "$(last_request set_buffer_scale)" 2
  local geometry buffer buffer_width buffer_height
  geometry=$(last_request set_window_geometry)
  IFS=', ' read -r _ _ geometry_width geometry_height <<<"$geometry"
  # create_buffer(new id, offset, width, height, stride, format)
  buffer=$(last_request create_buffer)
  IFS=', ' read -r _ _ _ _ buffer_width buffer_height _ <<<"$buffer"
  expect_equal "buffer size for the window geometry ${geometry_width}x$geometry_height" \
    "${buffer_width}x$buffer_height" "$((2 * geometry_width))x$((2 * geometry_height))"
}

echo "--- weston, an output of scale 2"
start_weston --scale=2
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
expect_scale_2_buffers
expect_equal "window geometry" "${geometry_width}x$geometry_height" "${FRAMED_WIDTH}x$FRAMED_HEIGHT"
poll "the compositor to show the program's picture" wayland_frame_shown
expect_own_title_bar 2
end_by_sigterm

echo "--- kwin_wayland, an output of scale 2"
stop_compositor
kwin_copy="$e2e_dir/kwin_wayland"
if ! cp "$(command -v kwin_wayland 2>/dev/null || echo /nonexistent)" "$kwin_copy" 2>/dev/null; then
  echo "skip: kwin_wayland is not installed"
  exit 0
fi
# KWin is a Qt program that must not take its platform from the test's settings.
QT_QPA_PLATFORM=offscreen "$kwin_copy" --virtual --socket "$SOCKET" --width 1024 --height 768 --scale 2 \
  --no-lockscreen --no-global-shortcuts --no-kactivities >"$e2e_dir/kwin.log" 2>&1 &
wm_pid=$!
kwin_listens_or_ended() { test -S "$XDG_RUNTIME_DIR/$SOCKET" || ! kill -0 "$wm_pid"; }
E2E_TIMEOUT=$((E2E_TIMEOUT * 3)) poll "kwin_wayland to listen or end" kwin_listens_or_ended
if ! kill -0 "$wm_pid" 2>/dev/null; then
  echo "skip: kwin_wayland does not run here: $(tail -n3 "$e2e_dir/kwin.log")"
  wm_pid=""
  exit 0
fi
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
expect_fixed_wayland_window
expect_scale_2_buffers
expect_equal "buffer size" "$((2 * geometry_width))x$((2 * geometry_height))" \
  "$((2 * CLIENT_WIDTH))x$((2 * CLIENT_HEIGHT))"
end_by_sigterm
