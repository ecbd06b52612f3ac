# Steps shared by the tests that run whole sessions, sourced after lib.sh:
# the program started under a tool that runs it in its own process, and one
# session of drawing a fortune and closing the window.

# start_program_under COMMAND...: starts the installed program as the last
# argument of COMMAND. The command must run the program in the process it was
# started as (strace -D, valgrind), so that the window's pid and the exit code
# are the program's own.
start_program_under() {
  local wrapper="$e2e_dir/under-tool"
  {
    echo '#!/usr/bin/env bash'
    printf 'exec'
    printf ' %q' "$@" "$LUNAPA2002"
    echo ' "$@"'
  } >"$wrapper"
  chmod +x "$wrapper"
  LUNAPA2002=$wrapper start_program
}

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
