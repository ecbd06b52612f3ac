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

openbox_names_active() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]
}

# The next program's window may take the ended one's id: openbox must have let
# go of the old window first, or its name for the active window may be stale.
openbox_let_go_of() {
  ! xprop -root -notype _NET_CLIENT_LIST | grep -qiw "$(printf '0x%x' "$1")"
}

close_by() {
  case $1 in
  close-button)
    title_buttons
    click_at "$close_x" "$buttons_y"
    ;;
  alt+F4)
    # Openbox closes the client it has taken the focus for, which it names
    # active once it has: a key pressed before closes nothing.
    poll "openbox to name the main window active" openbox_names_active "$window"
    press_key alt+F4
    ;;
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
  poll "openbox to let go of the ended program's window" openbox_let_go_of "$window"
done
