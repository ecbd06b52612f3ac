#!/usr/bin/env bash
# The program as a native Wayland client on weston and on mutter, each
# leaving the title bar to it: its own bar has the measures of the one Qt
# chose, and the program draws at the first press and ends with exit code 0
# at the second, the button pressed over AT-SPI (a compositor takes no keys
# from outside). Run by with-accessibility-bus.sh.
[[ -n ${WITH_ACCESSIBILITY_BUS:-} ]] || exec bash "$(dirname "$0")/with-accessibility-bus.sh" bash "$0"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland-lib.sh"

press() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi-press.py" "$CAPTION" "$1"; }

# The window's sizes as the program told them to the compositor, first to last.
window_geometries() {
  wayland_requests | sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry(0, 0, \([0-9]*, [0-9]*\)).*/\1/p'
}

# expect_frame_of_qts_decoration: the window, first configured with the title
# bar Qt chose, shows at that size with the program's own bar, of fixed size,
# whichever decoration Qt chose on this desktop.
expect_frame_of_qts_decoration() {
  poll "the Wayland window to be shown" wayland_window_shown
  local qt own
  qt=$(window_geometries | head -n1) own=$(window_geometries | tail -n1)
  [[ $qt != "$CLIENT_WIDTH, $CLIENT_HEIGHT" ]] || fail "Qt drew no title bar: $qt"
  expect_equal "the size with the program's own title bar" "$own" "$qt"
  expect_fixed_wayland_window "${qt%, *}" "${qt#*, }"
}

# The desktop as a GNOME session names it for mutter: Qt 6.8 and later draw
# their adwaita title bar there.
for session in weston:weston mutter:GNOME; do
  compositor=${session%:*} desktop=${session#*:}
  echo "--- $compositor"
  "start_$compositor"
  start_program "WAYLAND_DISPLAY=$SOCKET" "XDG_CURRENT_DESKTOP=$desktop" WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland
  expect_frame_of_qts_decoration
  poll "the compositor to show the program's picture" wayland_frame_shown
  program_ended && fail "the program ended at start: $(grep -v -- '-> \|^\[' "$e2e_dir/program.err" | tail -n 5)"
  poll "the button おみくじを引く to be pressed" press おみくじを引く
  poll "the button 閉じる to be pressed" press 閉じる
  wait_exit
done
