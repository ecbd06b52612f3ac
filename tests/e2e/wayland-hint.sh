#!/usr/bin/env bash
# The hint on native Wayland shows only under the pointer. On mutter, headless,
# a hand (mutter's remote desktop interface) brings the pointer onto the title
# picture, whose hint pops up; it takes the pointer out of the window and
# presses Space: the fortune's picture comes, and no hint pops up for it at the
# spot the pointer left. A second Space ends the program with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland-lib.sh"

start_mutter
coproc HAND { exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/remote-input.py"; }
control_pid=$HAND_PID
hand() {
  local reply
  echo "$*" >&"${HAND[1]}"
  read -r -u "${HAND[0]}" reply || fail "the hand has gone"
  [[ $reply == done ]] || fail "the hand could not $*: $reply"
}
# The pointer into the monitor's top-left corner, away from any window; and a
# Shift pressed, which gives the seat the hand's keyboard before any window
# is up.
hand move -5000 -5000
hand key 65505

start_program "WAYLAND_DISPLAY=$SOCKET" WAYLAND_DEBUG=1
expect_fixed_wayland_window "$FRAMED_WIDTH" "$FRAMED_HEIGHT"
poll "the compositor to show the program's picture" wayland_frame_shown

# What the program heard and asked, as WAYLAND_DEBUG writes it.
pointer_events() { grep -E "wl_pointer[@#][0-9]+\.$1\(" "$e2e_dir/program.err" || true; }
popups() { wayland_requests | grep -c '\.get_popup(' || true; }
entered() { [[ -n $(pointer_events enter) ]]; }

# The hand comes down from the corner across the screen until the window feels it.
for ((step = 0; step < 48; ++step)); do
  hand move 16 16
  sleep 0.1
  entered && break
done
entered || fail "the pointer never came onto the window"
# Where it came in, in the surface's coordinates: the frame's left edge is 3
# pixels wide and its title bar 30 high, the title picture lies at the client's
# (10, 10), 280 x 200.
read -r in_x in_y < <(pointer_events enter | tail -n1 | sed -E 's/.*, ([0-9-]+)(\.[0-9]+)?, ([0-9-]+)(\.[0-9]+)?\).*/\1 \3/')
hand move $((3 + 100 - in_x)) $((30 + 100 - in_y))
popped_up() { (($(popups) >= 1)); }
poll "the title picture's hint to pop up under the pointer" popped_up
shown=$(popups)
echo "ok: the title picture's hint popped up under the pointer ($shown pop-up)"

hand move -5000 -5000
left() { [[ -n $(pointer_events leave) ]]; }
poll "the pointer to leave the window" left
commits_before=$(wayland_requests | grep -c '\.commit()' || true)
hand key 32
fortune_drawn() { (($(wayland_requests | grep -c '\.commit()' || true) > commits_before)); }
poll "the fortune to be drawn" fortune_drawn
# Well past the hint's pause of 500 ms.
sleep 1.5
expect_equal "pop-ups after the pointer left and Space was pressed" "$(popups)" "$shown"

hand key 32
wait_exit
