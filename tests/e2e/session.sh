# Steps shared by the tests that run whole sessions, sourced after lib.sh:
# one session of drawing a fortune and closing the window.

# await_screen STATE: waits until the main window shows STATE ("start" or
# "fortune"; see await-screen.py), keeping the last screenshot if it does not.
await_screen() {
  client_geometry
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/await-screen.py" "$client_x" "$client_y" "$1" \
    "$E2E_ASSETS/title.bmp" "$E2E_TIMEOUT" "$e2e_dir/$1.png" || fail "the window does not show the $1 state"
  echo "ok: the window shows the $1 state"
}

# draw_and_close: with the program started, waits for its window to show the
# title picture in the aqua band, presses Space, waits for a fortune's picture
# in the yellow band, presses Space again and checks the program ends with
# exit code 0 and no error box.
draw_and_close() {
  find_main_window
  poll "the main window to be mapped" window_viewable "$window"
  await_screen start
  press_key space
  await_screen fortune
  press_key space
  wait_exit
}
