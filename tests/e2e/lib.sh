# Shared steps of the end-to-end tests, sourced by each of them: a private X
# display managed by openbox or another window manager, the installed program
# started on it, readings of its window properties and of screenshots, and a
# clean-up that ends every process started here, whatever way the test ends.
#
# Set by the test's registration: LUNAPA2002 (the installed binary, needed
# before start_program) and E2E_ASSETS (the source pictures); E2E_ARTIFACTS,
# if set, receives the screenshots and logs of a failed run; E2E_RATIO, if
# set, the device pixel ratio of the desktop (2 for one at 200 %), 1 unless set.
set -Eeuo pipefail
shopt -s extglob
trap 'echo "FAIL: command failed at ${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND" >&2' ERR

# Window properties hold UTF-8 captions; read them as such.
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM

: "${E2E_ASSETS:?the folder of the source pictures}"
# Every wait ends as soon as what it waits for happens: the deadline only has to
# hold on a busy machine, beside other tests, for a first start that builds
# fontconfig's caches.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}
# The device pixels a logical pixel takes. Sizes and places that the tests
# read from the window are in device pixels; those of the layout in logical ones.
ratio=${E2E_RATIO:-1}

readonly CAPTION=" ルナパ　２００２"
readonly TITLE="ルナパ２００２"
readonly CLIENT_WIDTH=300 CLIENT_HEIGHT=331
readonly AQUA=0,255,255 YELLOW=255,255,0

e2e_dir=$(mktemp -d "${TMPDIR:-/tmp}/lunapa2002-e2e.XXXXXX")
xvfb_pid="" wm_pid="" runner_pid="" program_pid="" control_pid="" shot=""

e2e_cleanup() {
  local status=$?
  # The runner first, so that it does not report the program's end.
  [[ -n $runner_pid ]] && kill -KILL "$runner_pid" 2>/dev/null || true
  [[ -n $program_pid ]] && kill -KILL "$program_pid" 2>/dev/null || true
  [[ -n $control_pid ]] && kill "$control_pid" 2>/dev/null || true
  local key
  for key in "${held_keys[@]}"; do
    [[ -n $key && -n $xvfb_pid ]] && xdotool keyup "$key" 2>/dev/null || true
  done
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if [[ $status -ne 0 && -n ${E2E_ARTIFACTS:-} ]]; then
    mkdir -p "$E2E_ARTIFACTS"
    local picture
    for picture in "$e2e_dir"/*.ppm; do
      [[ -e $picture ]] && convert "$picture" "$E2E_ARTIFACTS/$(basename "${picture%.ppm}").png"
    done
    cp "$e2e_dir"/*.log "$e2e_dir"/*.png "$e2e_dir"/program.* "$E2E_ARTIFACTS"/ 2>/dev/null || true
    echo "screenshots and logs kept in $E2E_ARTIFACTS" >&2
  fi
  rm -rf "$e2e_dir"
  exit "$status"
}
trap e2e_cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# poll WHAT COMMAND...: runs COMMAND until it succeeds, for E2E_TIMEOUT seconds at most.
poll() {
  local what=$1
  shift
  local deadline=$((${EPOCHREALTIME/./} + E2E_TIMEOUT * 1000000))
  until "$@" >/dev/null 2>&1; do
    ((${EPOCHREALTIME/./} < deadline)) || fail "timed out after ${E2E_TIMEOUT}s waiting for $what"
    sleep 0.05
  done
}

# ---------------------------------------------------------------- the desktop

# start_desktop [SCREEN] [WINDOW_MANAGER]: an X server, then a window manager
# (openbox unless named; see start_window_manager).
start_desktop() {
  start_x_server "${1:-1024x768x24}"
  start_window_manager "${2:-openbox}"
}

# start_x_server [SCREEN]: Xvfb on a free display (it picks one itself).
start_x_server() {
  local screen=${1:-1024x768x24} fd
  : >"$e2e_dir/display"
  exec {fd}>"$e2e_dir/display"
  Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp -noreset >"$e2e_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {fd}>&-
  poll "Xvfb to open a display" test -s "$e2e_dir/display"
  export DISPLAY=":$(head -n1 "$e2e_dir/display")"
  # A desktop at 200 % tells X11 programs so by Xft.dpi, as GNOME and Plasma do.
  ((ratio == 1)) || xrdb -nocpp -merge <<<"Xft.dpi: $((96 * ratio))"
  mkdir -p "$e2e_dir/xdg-config" "$e2e_dir/runtime"
  chmod 700 "$e2e_dir/runtime"
  export XDG_RUNTIME_DIR="$e2e_dir/runtime"
  # The pointer rests in a corner, away from the window, so that no hint covers it.
  move_pointer 0 0
}

# start_window_manager NAME: openbox, xfwm4, metacity, mutter or kwin, each
# with its system-wide settings only (no user's theme or key bindings), and
# waits until it manages the screen. Those of GNOME, Xfce and Plasma want the
# session bus that the test runs on (dbus-run-session).
start_window_manager() {
  local -a command
  case $1 in
  openbox) command=(openbox --sm-disable) ;;
  xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
  metacity) command=(metacity) ;;
  mutter) command=(mutter --x11 --sm-disable) ;;
  # KWin composites unless told not to, and is a Qt program that must not
  # take its platform from the test's settings.
  # KDE_DEBUG keeps KDE's crash handler out, so that a crash ends the process.
  kwin) command=(env KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb KDE_DEBUG=1 kwin_x11) ;;
  *) fail "no window manager called '$1'" ;;
  esac
  [[ $1 == openbox ]] || [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "$1 needs a session bus"
  # Mutter 48 still manages X11 screens; mutter 51 is a Wayland compositor only.
  if [[ $1 == mutter ]] && ! mutter --help 2>&1 | grep -q -- '--x11'; then
    echo "skipped: this mutter ($(mutter --version 2>&1 | head -n1)) has no X11 mode"
    exit 77
  fi
  local attempt
  for attempt in 1 2 3; do
    XDG_CONFIG_HOME="$e2e_dir/xdg-config" "${command[@]}" >>"$e2e_dir/$1.log" 2>&1 &
    wm_pid=$!
    # KWin and mutter take seconds to start on a loaded machine.
    E2E_TIMEOUT=$((E2E_TIMEOUT * 3)) poll "$1 to manage the screen" window_manager_started
    window_manager_running && return
    # The window manager crashed while it started, before the program ran
    # (kwin_x11 5.27 does now and then on a busy machine): it starts again.
    echo "$1 ended while starting (attempt $attempt, see $1.log)"
  done
  fail "$1 ended while starting, $attempt times"
}

# The window manager manages the screen, or its process has ended.
window_manager_started() {
  window_manager_running || ! kill -0 "$wm_pid" 2>/dev/null
}

# The root window names the window manager's check window, and that window
# names itself: a window manager that ended leaves the root's name behind.
window_manager_running() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK) || return 1
  [[ $check == *'window id # '* ]] || return 1
  check=${check##* }
  [[ $(xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id # $check" ]]
}

# work_area: prints "LEFT,TOP WIDTHxHEIGHT", the desktop less panels and docks
# (the whole desktop where the window manager names none, as KWin does).
work_area() {
  local area left top width height
  area=$(xprop -root -notype _NET_WORKAREA)
  if [[ $area == *=* ]]; then
    IFS=', ' read -r left top width height _ <<<"${area#*= }"
  else
    left=0 top=0
    read -r width height < <(desktop_size)
  fi
  echo "$left,$top ${width}x$height"
}

desktop_size() { # prints "WIDTH HEIGHT"
  xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

# ---------------------------------------------------------------- the program

# start_program [NAME=VALUE...] [ARGUMENT...]: starts the installed program with
# those environment settings and arguments; its exit code is kept for wait_exit.
start_program() {
  : "${LUNAPA2002:?the installed program to test}"
  local -a settings=()
  while [[ $# -gt 0 && $1 == [A-Z_]*([A-Z0-9_])=* ]]; do
    settings+=("$1")
    shift
  done
  # The last program's output goes first: the pid is known before the new
  # program's redirections empty the files, and a reading of them in between
  # would be the last program's.
  rm -f "$e2e_dir/program.pid" "$e2e_dir/program.rc" "$e2e_dir/program.out" "$e2e_dir/program.err"
  (
    env "${settings[@]}" "$LUNAPA2002" "$@" >"$e2e_dir/program.out" 2>"$e2e_dir/program.err" &
    echo "$!" >"$e2e_dir/program.pid"
    status=0
    wait "$!" || status=$?
    echo "$status" >"$e2e_dir/program.rc"
  ) &
  runner_pid=$!
  poll "the program to start" test -s "$e2e_dir/program.pid"
  program_pid=$(<"$e2e_dir/program.pid")
}

# start_program_under COMMAND...: starts the installed program as the last
# argument of COMMAND. The command must run the program in the process it was
# started as (strace -D, valgrind, perl's exec), so that the window's pid and
# the exit code are the program's own.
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

# The program's windows (decimal ids) whose _NET_WM_NAME is exactly NAME.
windows_named() {
  local window
  for window in $(xdotool search --pid "$program_pid" 2>/dev/null || true); do
    [[ $(window_name "$window") == "$1" ]] && echo "$window"
  done
  return 0
}

window_name() {
  local line
  line=$(xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null) || return 0
  [[ $line == *' = "'*'"' ]] || return 0
  line=${line#*= \"}
  printf '%s' "${line%\"}"
}

main_window_exists() { [[ -n $(windows_named "$CAPTION") ]]; }

# Waits for the main window and sets $window to its id.
find_main_window() {
  poll "the main window to appear" main_window_exists
  window=$(windows_named "$CAPTION" | head -n1)
}

window_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# The window holds the X input focus. (Openbox's _NET_ACTIVE_WINDOW may still
# name a window of an ended program, whose id the next program's window reuses.)
window_active() {
  [[ $(xdotool getwindowfocus -f) == "$1" ]]
}

# draw_and_close [--by-pictures]: presses Space, waits for the fortune it
# draws (the band turns yellow), presses Space again and checks the program
# ends with exit code 0 and no error box. The caller has waited for the main
# window (await_main_window). With --by-pictures it finds the window itself and
# tells the screens apart by their pictures too: the title picture in the aqua
# band before the press, a fortune's picture in the yellow band after it.
draw_and_close() {
  if [[ ${1:-} == --by-pictures ]]; then
    find_main_window
    poll "the main window to be mapped" window_viewable "$window"
    await_screen start
    press_key space
    await_screen fortune
  else
    press_key space
    poll "the band to turn yellow" band_is "$YELLOW"
  fi
  press_key space
  wait_exit
}

# await_screen STATE: waits until the main window shows STATE ("start" or
# "fortune"; see await-screen.py, which takes all its screenshots in one
# process), keeping the last screenshot if it does not.
await_screen() {
  client_geometry
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/await-screen.py" "$client_x" "$client_y" "$1" \
    "$E2E_ASSETS/title.bmp" "$E2E_TIMEOUT" "$e2e_dir/$1.png" || fail "the window does not show the $1 state"
  echo "ok: the window shows the $1 state"
}

# Waits until the main window is shown, active and painted.
await_main_window() {
  find_main_window
  poll "the main window to be mapped" window_viewable "$window"
  poll "the main window to be active" window_active "$window"
  poll "the band to be painted aqua" band_is "$AQUA"
}

program_ended() { test -s "$e2e_dir/program.rc"; }

# wait_exit: waits for the program to end and checks its exit code is 0 and
# that no error box was up.
wait_exit() {
  local deadline=$((${EPOCHREALTIME/./} + E2E_TIMEOUT * 1000000))
  until program_ended; do
    if [[ -n $(windows_named "$TITLE") ]]; then
      screenshot
      fail "an error box captioned $TITLE is up"
    fi
    if ((${EPOCHREALTIME/./} >= deadline)); then
      screenshot
      fail "the program did not end within ${E2E_TIMEOUT}s"
    fi
    sleep 0.05
  done
  wait "$runner_pid" || true
  runner_pid=""
  local status
  status=$(<"$e2e_dir/program.rc")
  program_pid=""
  expect_equal "exit code" "$status" 0
}

# ---------------------------------------------------------------- window properties

# client_geometry: sets client_x, client_y, client_width, client_height (screen coordinates).
client_geometry() {
  read -r client_x client_y client_width client_height < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
}

# frame_geometry: also sets frame_left, frame_right, frame_top, frame_bottom
# (the extents) and frame_x, frame_y, frame_width, frame_height (the outer box).
frame_geometry() {
  client_geometry
  local extents
  extents=$(xprop -id "$window" -notype _NET_FRAME_EXTENTS)
  [[ $extents == *=* ]] || fail "the window has no _NET_FRAME_EXTENTS"
  IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"${extents#*= }"
  frame_x=$((client_x - frame_left)) frame_y=$((client_y - frame_top))
  frame_width=$((client_width + frame_left + frame_right))
  frame_height=$((client_height + frame_top + frame_bottom))
}

window_geometry() { # ID: prints "X,Y WIDTHxHEIGHT"
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {printf "%d,%d %dx%d", x, y, w, h}'
}

# The program's viewable windows other than the main one: the hint window.
hint_windows() {
  local shown
  for shown in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
    [[ $shown == "$window" ]] || echo "$shown"
  done
  return 0
}
hint_shown() { [[ -n $(hint_windows) ]]; }

net_wm_state() { xprop -id "$window" -notype _NET_WM_STATE; }

wm_state() { # Normal, Iconic or Withdrawn
  xprop -id "$window" WM_STATE | sed -n 's/.*window state: *//p'
}

is_maximised() {
  local state
  state=$(net_wm_state)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

is_minimised() {
  [[ $(wm_state) == Iconic && $(net_wm_state) == *_NET_WM_STATE_HIDDEN* ]]
}

is_normal() {
  [[ $(wm_state) == Normal ]] && ! is_maximised && window_viewable "$window"
}

# centred_place: the outer box's place on the desktop, "LEFT,TOP" =
# ((DW - W) div 2, (DH - H) div 2) with negatives as 0; sets frame_*.
centred_place() {
  local desktop_width desktop_height
  read -r desktop_width desktop_height < <(desktop_size)
  frame_geometry
  local left=$(((desktop_width - frame_width) / 2)) top=$(((desktop_height - frame_height) / 2))
  echo "$((left < 0 ? 0 : left)),$((top < 0 ? 0 : top))"
}

# centring_offset: sets centre to centred_place, off_x and off_y to how far
# the outer box stands from it, in device pixels, and frame_*.
centring_offset() {
  centre=$(centred_place)
  frame_geometry
  off_x=$((frame_x - ${centre%,*})) off_y=$((frame_y - ${centre#*,}))
}

# Centred: less than one logical pixel off the centre, so exactly at ratio 1.
# The window's place is a whole number of logical pixels, and the window
# manager's frame a whole number of device pixels.
is_centred() {
  centring_offset
  ((${off_x#-} < ratio && ${off_y#-} < ratio))
}

expect_centred() {
  is_centred || fail "outer window place (outer ${frame_width}x$frame_height): got '$frame_x,$frame_y', expected '$centre'"
  echo "ok: outer window place (outer ${frame_width}x$frame_height) '$frame_x,$frame_y', centred at '$centre'"
}

expect_client_size() {
  client_geometry
  expect_equal "client size" "${client_width}x${client_height}" "$((ratio * CLIENT_WIDTH))x$((ratio * CLIENT_HEIGHT))"
}

# ---------------------------------------------------------------- input

has_state() { [[ $(net_wm_state) == *"$1"* ]]; }
lacks_state() { [[ $(net_wm_state) != *"$1"* ]]; }

# wm_barrier: returns once the window manager has handled every input event
# sent before it: it takes events in order, so when it has set and cleared a
# state asked for now, it is done with the earlier ones.
wm_barrier() {
  wmctrl -i -r "$window" -b add,above
  poll "the window manager to keep the window above" has_state _NET_WM_STATE_ABOVE
  wmctrl -i -r "$window" -b remove,above
  poll "the window manager to stop keeping the window above" lacks_state _NET_WM_STATE_ABOVE
}

# A window that closes on a press may leave its key down in the X server,
# where it would stay held for the next test: every key sent is let go after.
press_key() {
  poll "the main window to be active" window_active "$window"
  xdotool key --clearmodifiers "$@"
  xdotool keyup "$@"
}

# hold_key KEY, let_go_key KEY: a key held down, let go at the latest when the test ends.
held_keys=()
hold_key() {
  xdotool keydown "$1"
  held_keys+=("$1")
}
let_go_key() {
  xdotool keyup "$1"
  held_keys=("${held_keys[@]/#$1/}")
}

pointer_at() { [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]; }

# move_pointer X Y: moves the pointer there and waits until it is there
# (xdotool's own --sync waits for ever when the pointer is there already).
move_pointer() {
  xdotool mousemove "$1" "$2"
  poll "the pointer to reach $1, $2" pointer_at "$1" "$2"
}

# drag_frame_corner OFFSET [REST]: presses the main window's frame on its bottom-right
# corner pixel moved OFFSET pixels outward (window managers whose frame shows no
# border take the drag just outside it), drags it 60 x 48 pixels down and right
# in steps, as a hand does, and lets go.
drag_frame_corner() {
  frame_geometry
  local x=$((frame_x + frame_width - 1 + $1)) y=$((frame_y + frame_height - 1 + $1)) step
  # The hand comes to the corner and rests there a moment (REST seconds, the
  # second argument; 0.2 unless given) before the button goes down: mutter
  # learns which part of the frame is under the pointer only when it next
  # draws, and takes a press before that for a press on nothing.
  move_pointer $((x - 20)) $((y - 20))
  move_pointer "$x" "$y"
  sleep "${2:-0.2}"
  xdotool mousedown 1
  for step in 1 2 3 4 5 6; do
    move_pointer $((x + step * 10)) $((y + step * 8))
  done
  xdotool mouseup 1
  move_pointer 0 0
  wm_barrier
}

click_at() { # X Y in screen coordinates
  move_pointer "$1" "$2"
  xdotool click 1
}

# ---------------------------------------------------------------- screenshots

# screenshot [NAME]: takes the whole screen as an 8-bit PPM; later readings use it.
screenshot() {
  shot="$e2e_dir/${1:-shot}.ppm"
  import -window root -depth 8 "$shot"
  # "P6", the size and the largest value, one a line, then the pixels.
  shot_header=$(head -n 3 "$shot" | wc -c)
  shot_width=$(sed -n '2{s/ .*//p;q}' "$shot")
}

# rgb_at X Y: the screenshot's pixel at screen coordinates, as "R,G,B".
rgb_at() {
  od -An -tu1 -j $((shot_header + ($2 * shot_width + $1) * 3)) -N3 "$shot" | awk '{printf "%d,%d,%d", $1, $2, $3}'
}

# Client coordinates are the layout's, in logical pixels: at ratio k each is a
# k x k block of device pixels, and a single pixel read is the block's top-left one.

# client_crop X Y W H: the client rectangle as a crop of the screenshot, WxH+X+Y.
client_crop() { echo "$((ratio * $3))x$((ratio * $4))+$((client_x + ratio * $1))+$((client_y + ratio * $2))"; }

# client_rgb X Y: the pixel at client coordinates of the main window.
client_rgb() { rgb_at $((client_x + ratio * $1)) $((client_y + ratio * $2)); }

# colours_of PICTURE CROP: the distinct colours of a rectangle of a picture
# (CROP as WxH+X+Y), one "R,G,B" a line.
colours_of() {
  convert "$1" -crop "$2" +repage -depth 8 -unique-colors txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# region_colours X Y W H: the distinct colours of a client rectangle.
region_colours() { colours_of "$shot" "$(client_crop "$@")"; }

# dark_pixels X Y W H: how many pixels of a client rectangle are darker than mid grey.
dark_pixels() {
  convert "$shot" -crop "$(client_crop "$@")" +repage -colorspace Gray \
    -threshold 40% -format '%[fx:round(w*h*(1-mean))]' info:
}

# count_unlike PICTURE PICTURE: how many pixels of two pictures of one size differ.
count_unlike() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/pixels-unlike.py" "$1" "$2"; }

# pixels_unlike X Y PICTURE: how many pixels of the client rectangle at X, Y
# differ from PICTURE, compared over the picture's size in device pixels.
pixels_unlike() {
  local size
  size=$(identify -format '%wx%h' "$3")
  convert "$shot" -crop "$size+$((client_x + ratio * $1))+$((client_y + ratio * $2))" +repage "$e2e_dir/crop.ppm"
  count_unlike "$e2e_dir/crop.ppm" "$3"
}

# The four-pixel band between Panel1's bevel and the picture: client x 6..9,
# y 6..9 and y 210..213. Its right side, x 290..293, is left out: a fortune
# whose text is wider than the window brings up a vertical scroll bar over it.
band_colours() {
  {
    region_colours 6 6 4 208
    region_colours 6 6 280 4
    region_colours 6 210 280 4
  } | sort -u
}

# band_is COLOUR: takes a screenshot and checks the band is all that colour.
band_is() {
  screenshot
  client_geometry
  [[ $(band_colours) == "$1" ]]
}

# The title picture lies at client (10, 10), 280 x 200.
title_unlike() { pixels_unlike 10 10 "$E2E_ASSETS/title.bmp"; }

# title_bmp_rgb X Y: a pixel of title.bmp read from the file itself, as "R,G,B":
# 24-bit blue, green, red from byte 54 on, rows of 840 bytes, bottom row first.
title_bmp_rgb() {
  od -An -tu1 -j $((54 + (199 - $2) * 840 + $1 * 3)) -N3 "$E2E_ASSETS/title.bmp" |
    awk '{printf "%d,%d,%d", $3, $2, $1}'
}

# ---------------------------------------------------------------- the frame's buttons

# title_buttons: finds openbox's buttons at the right of the title bar by
# screenshot (the theme draws each as a box whose top edge, four pixels below
# the frame's top, differs from the title bar there) and sets close_x,
# maximise_x, minimise_x and buttons_y to their centres, right to left.
title_buttons() {
  frame_geometry
  screenshot
  local row=$((frame_y + 4)) runs
  # The row's pixels, one "R G B" a line, from the frame's left edge.
  runs=$(od -An -v -tu1 -w3 -j $((shot_header + (row * shot_width + frame_x) * 3)) -N $((frame_width * 3)) "$shot" |
    awk -v left="$frame_x" -v width="$frame_width" '
      { pixel[NR - 1] = $1 "," $2 "," $3 }
      END {
        background = pixel[2]          # the title bar, left of the window icon
        start = -1
        for (x = width - 2; x > 1 && x > width - 120; x--) {
          if (pixel[x] != background) { if (start < 0) start = x }
          else if (start >= 0) { if (start - x >= 5) printf "%d ", left + int((start + x + 1) / 2); start = -1 }
        }
      }')
  read -r close_x maximise_x minimise_x _ <<<"$runs"
  [[ -n ${minimise_x:-} ]] || fail "found the title-bar buttons at '$runs', expected close, maximise and minimise"
  buttons_y=$((frame_y + frame_top / 2))
}
