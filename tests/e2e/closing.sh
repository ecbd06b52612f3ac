#!/usr/bin/env bash
# Every way to close the window before any press ends the program with exit
# code 0 and no error box: openbox's close button, Alt+F4, the window menu's
# Close, the close request a taskbar sends, and the end of the session
# (SIGTERM, SIGHUP).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

title_covered() {
  screenshot
  client_geometry
  (($(title_unlike) > 0))
}

close_by() {
  case $1 in
  close-button)
    title_buttons
    click_at "$close_x" "$buttons_y"
    ;;
  alt+F4) press_key alt+F4 ;;
  window-menu)
    press_key alt+space
    # The menu opens over the title picture.
    poll "the window menu to open" title_covered
    xdotool key c
    ;;
  close-request) wmctrl -i -c "$window" ;;
  SIGTERM | SIGHUP) kill -s "${1#SIG}" "$program_pid" ;;
  esac
}

start_desktop
for way in close-button alt+F4 window-menu close-request SIGTERM SIGHUP; do
  echo "--- $way"
  start_program
  await_main_window
  close_by "$way"
  wait_exit
done
