# Shared steps of the Wayland tests, sourced after lib.sh: a weston compositor
# on its headless backend with a socket of its own, its screenshots, and the
# program's Wayland requests as WAYLAND_DEBUG writes them.

mkdir -p "$e2e_dir/runtime"
chmod 700 "$e2e_dir/runtime"
export XDG_RUNTIME_DIR="$e2e_dir/runtime"
readonly SOCKET=lunapa2002-e2e
# Where the compositor leaves the title bar to the program, the window is the
# client area in a frame of the program's own: a title bar 30 pixels high and
# edges 3 wide.
readonly FRAMED_WIDTH=$((CLIENT_WIDTH + 6)) FRAMED_HEIGHT=$((CLIENT_HEIGHT + 33))

# stop_compositor: ends the compositor started last, if any, and frees its socket.
stop_compositor() {
  [[ -z $wm_pid ]] || { kill "$wm_pid"; wait "$wm_pid" 2>/dev/null || true; }
  wm_pid=""
  rm -f "$XDG_RUNTIME_DIR/$SOCKET"
}

# start_mutter: GNOME's compositor, headless with one 1024 x 768 monitor, on a
# socket of its own; it wants a session bus.
start_mutter() {
  stop_compositor
  mutter --headless --wayland --no-x11 --wayland-display="$SOCKET" --virtual-monitor 1024x768 \
    >"$e2e_dir/mutter.log" 2>&1 &
  wm_pid=$!
  E2E_TIMEOUT=$((E2E_TIMEOUT * 3)) poll "mutter to listen" test -S "$XDG_RUNTIME_DIR/$SOCKET"
  unset DISPLAY
}

# start_weston [--xwayland] [OPTION...]: the compositor on a socket of its
# own, on an output of 1024 x 768 logical pixels, drawn by pixman so that it
# takes screenshots; with --xwayland, DISPLAY names the X display it gives X11
# clients.
start_weston() {
  stop_compositor
  rm -f "$e2e_dir/weston.log"
  weston --backend=headless-backend.so --use-pixman --debug --socket="$SOCKET" --width=1024 --height=768 \
    --idle-time=0 --log="$e2e_dir/weston.log" "$@" >/dev/null 2>&1 &
  wm_pid=$!
  poll "weston to listen" test -S "$XDG_RUNTIME_DIR/$SOCKET"
  unset DISPLAY
  if [[ ${1:-} == --xwayland ]]; then
    poll "weston to offer an X display" grep -q 'xserver listening on display :' "$e2e_dir/weston.log"
    export DISPLAY=":$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$e2e_dir/weston.log" | head -n1)"
  fi
}

# The program's Wayland requests, as WAYLAND_DEBUG writes them to its standard
# error. An object is "interface@id" up to libwayland 1.22, "interface#id" from 1.23.
wayland_requests() { grep -- '-> ' "$e2e_dir/program.err" || true; }

# A Wayland window of the given title is up: sized, titled and its first picture committed.
wayland_window_shown() {
  local requests
  requests=$(wayland_requests)
  [[ $requests == *xdg_toplevel[@#]*".set_title(\"$CAPTION\")"* && $requests == *".attach(wl_buffer"[@#]* &&
    $requests == *wl_surface[@#]*".commit()"* ]]
}

# The compositor has shown a picture of the program's.
wayland_frame_shown() { grep -q 'wl_callback[@#][0-9]*\.done(' "$e2e_dir/program.err"; }

# expect_fixed_wayland_window [WIDTH HEIGHT]: the window is shown with a
# minimum and a maximum size of its own size, the client area's unless given.
expect_fixed_wayland_window() {
  local width=${1:-$CLIENT_WIDTH} height=${2:-$CLIENT_HEIGHT}
  poll "the Wayland window to be shown" wayland_window_shown
  local requests
  requests=$(wayland_requests)
  expect_equal "minimum size asked of the compositor" \
    "$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_min_size(\([0-9]*, [0-9]*\)).*/\1/p' <<<"$requests" | tail -n1)" \
    "$width, $height"
  expect_equal "maximum size asked of the compositor" \
    "$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_max_size(\([0-9]*, [0-9]*\)).*/\1/p' <<<"$requests" | tail -n1)" \
    "$width, $height"
}

# read_title_bar RATIO: takes weston's screenshot and reads the window's title
# bar from it, into title-bar.log.
read_title_bar() {
  rm -f "$e2e_dir"/wayland-screenshot-*.png
  (cd "$e2e_dir" && WAYLAND_DISPLAY=$SOCKET timeout "$E2E_TIMEOUT" weston-screenshooter) || return 1
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wayland-title-bar.py" "$e2e_dir"/wayland-screenshot-*.png "$1" \
    >"$e2e_dir/title-bar.log" 2>&1
}

# expect_own_title_bar RATIO: weston's screenshot shows the window's title bar
# with its icon, its caption, and only the minimise and close boxes.
expect_own_title_bar() {
  poll "the title bar at ratio $1 to show only minimise and close (see title-bar.log)" read_title_bar "$1"
  echo "ok: the title bar at ratio $1 has its icon, its caption and the boxes" \
    "$(sed -n 's/^box //p' "$e2e_dir/title-bar.log" | tr '\n' ' ')"
}

# end_by_sigterm: the session ends the program as a desktop does at log-out.
end_by_sigterm() {
  program_ended && fail "the program ended by itself: $(<"$e2e_dir/program.err")"
  kill -TERM "$program_pid"
  wait_exit
}
