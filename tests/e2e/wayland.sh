#!/usr/bin/env bash
# Wayland sessions, on weston's headless backend: where XWayland gives an X
# display, the program shows an X11 window there and speaks no Wayland; with
# no X display it is a Wayland client of a fixed size (minimum = maximum),
# stays up and ends with exit code 0 on SIGTERM; QT_QPA_PLATFORM=wayland takes
# it to Wayland even where an X display answers.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland-lib.sh"

echo "--- a Wayland session with XWayland"
start_weston --xwayland
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
find_main_window
poll "the main window to be mapped" window_viewable "$window"
expect_client_size
expect_equal "Wayland requests of the program" "$(wayland_requests | wc -l)" 0
end_by_sigterm

echo "--- the same session, QT_QPA_PLATFORM=wayland"
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland
expect_fixed_wayland_window
expect_equal "X11 windows of the program" "$(windows_named "$CAPTION" | wc -l)" 0
end_by_sigterm

echo "--- a Wayland session without an X display"
start_weston
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
expect_fixed_wayland_window
# Still up once the compositor has shown its picture, then ended by the session.
frame_shown() { grep -q 'wl_callback@[0-9]*\.done(' "$e2e_dir/program.err"; }
poll "the compositor to show the program's picture" frame_shown
end_by_sigterm
