#!/usr/bin/env bash
# A key held down presses the button once: Enter and Space, each held for
# 2 s with the X server's own auto-repeat, draw a fortune and leave the
# window up; the next stroke closes it with exit code 0. A key that went down
# before the window had the focus, as the Return that started the program
# from a terminal, presses nothing, held or let go; a fresh stroke does.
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
  hold_key "$key"
  sleep 2
  let_go_key "$key"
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

for key in Return space; do
  echo "--- $key held from before the start"
  hold_key "$key"
  start_program
  find_main_window
  poll "the main window to be active" window_active "$window"
  sleep 2
  band_is "$AQUA" || fail "$key held from before the start drew a fortune"
  let_go_key "$key"
  wm_barrier
  sleep 0.5
  band_is "$AQUA" || fail "letting go of $key held from before the start drew a fortune"
  echo "ok: $key held from before the start pressed nothing"
  press_key space
  poll "the band to turn yellow" band_is "$YELLOW"
  echo "ok: a fresh Space drew a fortune"
  press_key space
  wait_exit
done
