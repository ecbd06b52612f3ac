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

# The window's extent without shadows, as the program last told it to the
# compositor.
window_extent() {
  wayland_requests | sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry(0, 0, \([0-9]*, [0-9]*\)).*/\1/p' | tail -n1
}

echo "--- mutter, GNOME's compositor, in a GNOME session"
# There Qt draws its adwaita title bar where it has that decoration (Qt 6.8 and
# later), bradient's elsewhere; the program's own bar takes the measures of
# the one Qt draws: adwaita's border of 1 and bar of 38 round the client area
# (302 x 371), its shadow left out, or bradient's frame.
if compgen -G "/usr/lib/*/qt6/plugins/wayland-decoration-client/libadwaita.so" >/dev/null; then
  gnome_width=$((CLIENT_WIDTH + 2)) gnome_height=$((CLIENT_HEIGHT + 40)) decoration=adwaita
else
  gnome_width=$FRAMED_WIDTH gnome_height=$FRAMED_HEIGHT decoration=bradient
fi
start_mutter
start_program "WAYLAND_DISPLAY=$SOCKET" XDG_CURRENT_DESKTOP=GNOME WAYLAND_DEBUG=1
expect_fixed_wayland_window "$gnome_width" "$gnome_height"
poll "the compositor to show the program's picture" wayland_frame_shown
expect_equal "the window's extent with $decoration's measures" "$(window_extent)" "$gnome_width, $gnome_height"
expect_equal "mutter's warnings on the program's surfaces" "$(grep 'xdg_surface' "$e2e_dir/mutter.log" || true)" ""
end_by_sigterm
