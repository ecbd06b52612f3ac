#!/usr/bin/env bash
# The program's own title bar shows the window's focus, as Qt's own does: on
# weston, which leaves the title bar to the program, its caption is dark while
# the window has the focus, dimmed while a second client (a small plain Qt
# window, PLAIN_WINDOW) has it, and dark again once that client has gone.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland-lib.sh"
: "${PLAIN_WINDOW:?the plain Qt window that takes the focus}"

caption_darkest() { sed -n 's/^caption darkest //p' "$e2e_dir/title-bar.log"; }
caption_dark() { read_title_bar 1 && (($(caption_darkest) <= 60)); }
caption_dimmed() { read_title_bar 1 && (($(caption_darkest) >= 150)); }

# Weston's headless backend has no seat, so nothing there ever has the focus:
# this weston runs in a window of its own on Xvfb, whose keyboard it takes.
start_x_server 1100x850x24
weston --backend=x11-backend.so --use-pixman --debug --socket="$SOCKET" --width=1024 --height=768 \
  --idle-time=0 --log="$e2e_dir/weston.log" >/dev/null 2>&1 &
wm_pid=$!
poll "weston to listen" test -S "$XDG_RUNTIME_DIR/$SOCKET"
unset DISPLAY
start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
poll "the compositor to show the program's picture" wayland_frame_shown
poll "the caption to be dark while the window has the focus (see title-bar.log)" caption_dark
echo "ok: the caption's darkest pixel $(caption_darkest) while the window has the focus"

WAYLAND_DISPLAY=$SOCKET QT_QPA_PLATFORM=wayland "$PLAIN_WINDOW" 80 40 >"$e2e_dir/plain.log" 2>&1 &
control_pid=$!
poll "the caption to be dimmed while another window has the focus (see title-bar.log)" caption_dimmed
echo "ok: the caption's darkest pixel $(caption_darkest) while another window has the focus"
kill "$control_pid"
wait "$control_pid" 2>/dev/null || true
control_pid=""
poll "the caption to be dark again once the other window has gone (see title-bar.log)" caption_dark
echo "ok: the caption's darkest pixel $(caption_darkest) with the focus back"
end_by_sigterm
