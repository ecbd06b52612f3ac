#!/usr/bin/env bash
# A key held down presses the button once: Enter and Space, each held for
# 2 s with the X server's own auto-repeat, draw a fortune and leave the
# window up; the next stroke closes it with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop
xset r on
# The repeat that applies: Xvfb's default is a delay of 660 ms, then 25 a second.
repeat=$(xset q | sed -n 's/.*auto repeat delay: *\([0-9]*\) *repeat rate: *\([0-9]*\).*/\1 ms, then \2 a second/p')
[[ -n $repeat ]] || fail "xset shows no auto-repeat delay and rate"
echo "ok: auto-repeat on, after $repeat"

program_running() { ! program_ended; }

for key in Return space; do
  echo "--- $key held for 2 s"
  start_program
  await_main_window
  xdotool keydown "$key"
  sleep 2
  xdotool keyup "$key"
  poll "the band to turn yellow" band_is "$YELLOW"
  # Whatever the repeats left in the queue has been handled by now.
  wm_barrier
  sleep 0.5
  program_running || fail "the program ended after one stroke (exit code $(<"$e2e_dir/program.rc"))"
  window_viewable "$window" || fail "the window is gone after one stroke"
  echo "ok: one stroke of $key drew a fortune and left the window up"
  press_key "$key"
  wait_exit
done
