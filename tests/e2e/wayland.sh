#!/usr/bin/env bash
# Wayland sessions, on weston's headless backend: where XWayland gives an X
# display, the program shows an X11 window there and speaks no Wayland; with
# no X display it is a Wayland client of a fixed size (minimum = maximum),
# stays up and ends with exit code 0 on SIGTERM; QT_QPA_PLATFORM=wayland takes
# it to Wayland even where an X display answers. Weston and mutter leave the
# title bar to the program, which draws its own round the client area: icon,
# caption, minimise and close, and no maximise box for its fixed size (mutter
# takes no screenshots; the window's fixed size there is the framed one). In a
# GNOME session on mutter the program's bar has the measures of the one Qt
# draws there (adwaita's from Qt 6.8, bradient's before).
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
expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
expect_equal "X11 windows of the program" "$(windows_named "$CAPTION" | wc -l)" 0
end_by_sigterm

echo "--- a Wayland session without an X display"
start_weston
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
# Still up once the compositor has shown its picture, then ended by the session.
poll "the compositor to show the program's picture" wayland_frame_shown
expect_own_title_bar 1
end_by_sigterm

echo "--- the same session, started maximised"
# A compositor ends the program whose maximised window keeps its own size:
# the window of fixed size shows normal.
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1 LUNAPA_SHOW_COMMAND=3
expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
poll "the compositor to show the program's picture" wayland_frame_shown
expect_equal "maximise requests" "$(wayland_requests | grep -c 'set_maximized' || true)" 0
end_by_sigterm

# The window's sizes without shadows, as the program told them to the
# compositor, first to last.
window_geometries() {
  wayland_requests | sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry(0, 0, \([0-9]*, [0-9]*\)).*/\1/p'
}

echo "--- mutter, GNOME's compositor, in a GNOME session"
start_mutter
start_program "WAYLAND_DISPLAY=$SOCKET" XDG_CURRENT_DESKTOP=GNOME WAYLAND_DEBUG=1
poll "the Wayland window to be shown" wayland_window_shown
poll "the compositor to show the program's picture" wayland_frame_shown
# First configured with the title bar Qt chose, the window shows at that size
# with its own bar, of fixed size.
qts=$(window_geometries | head -n1) own=$(window_geometries | tail -n1)
[[ $qts != "$CLIENT_WIDTH, $CLIENT_HEIGHT" && -n $qts ]] || fail "Qt drew no title bar: '$qts'"
expect_equal "the size with the program's own title bar, as with Qt's" "$own" "$qts"
expect_fixed_wayland_window "${qts%, *}" "${qts#*, }"
echo "ok: the window has the measures of Qt's title bar in a GNOME session: $qts"
expect_equal "mutter's warnings on the program's surfaces" "$(grep 'xdg_surface' "$e2e_dir/mutter.log" || true)" ""
end_by_sigterm
