#!/usr/bin/env bash
# The program as a native Wayland client on weston and on mutter, each
# leaving the title bar to it: the program starts, draws at the first press
# and ends with exit code 0 at the second, the button pressed over AT-SPI (a
# compositor takes no keys from outside). Run by with-accessibility-bus.sh.
[[ -n ${WITH_ACCESSIBILITY_BUS:-} ]] || exec bash "$(dirname "$0")/with-accessibility-bus.sh" bash "$0"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland-lib.sh"

press() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi-press.py" "$CAPTION" "$1"; }

for compositor in weston mutter; do
  echo "--- $compositor"
  "start_$compositor"
  start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland
  expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
  poll "the compositor to show the program's picture" wayland_frame_shown
  program_ended && fail "the program ended at start: $(grep -v -- '-> \|^\[' "$e2e_dir/program.err" | tail -n 5)"
  poll "the button おみくじを引く to be pressed" press おみくじを引く
  poll "the button 閉じる to be pressed" press 閉じる
  wait_exit
done
