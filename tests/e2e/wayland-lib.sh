# Shared steps of the Wayland tests, sourced after lib.sh: a weston compositor
# on its headless backend with a socket of its own, and the program's Wayland
# requests as WAYLAND_DEBUG writes them.

mkdir -p "$e2e_dir/runtime"
chmod 700 "$e2e_dir/runtime"
export XDG_RUNTIME_DIR="$e2e_dir/runtime"
readonly SOCKET=lunapa2002-e2e

# start_weston [--xwayland]: the compositor on a socket of its own; with
# --xwayland, DISPLAY names the X display it gives X11 clients.
start_weston() {
  [[ -z $wm_pid ]] || { kill "$wm_pid"; wait "$wm_pid" 2>/dev/null || true; }
  rm -f "$XDG_RUNTIME_DIR/$SOCKET" "$e2e_dir/weston.log"
  weston --backend=headless-backend.so --socket="$SOCKET" --width=1024 --height=768 --idle-time=0 \
    --log="$e2e_dir/weston.log" "$@" >/dev/null 2>&1 &
  wm_pid=$!
  poll "weston to listen" test -S "$XDG_RUNTIME_DIR/$SOCKET"
  unset DISPLAY
  if [[ ${1:-} == --xwayland ]]; then
    poll "weston to offer an X display" grep -q 'xserver listening on display :' "$e2e_dir/weston.log"
    export DISPLAY=":$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$e2e_dir/weston.log" | head -n1)"
  fi
}

# The program's Wayland requests, as WAYLAND_DEBUG writes them to its standard error.
wayland_requests() { grep -- '-> ' "$e2e_dir/program.err" || true; }

# A Wayland window of the given title is up: sized, titled and its first picture committed.
wayland_window_shown() {
  local requests
  requests=$(wayland_requests)
  [[ $requests == *"xdg_toplevel@"*".set_title(\"$CAPTION\")"* && $requests == *".attach(wl_buffer@"* &&
    $requests == *"wl_surface@"*".commit()"* ]]
}

expect_fixed_wayland_window() {
  poll "the Wayland window to be shown" wayland_window_shown
  local requests
  requests=$(wayland_requests)
  expect_equal "minimum size asked of the compositor" \
    "$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_min_size(\([0-9]*, [0-9]*\)).*/\1/p' <<<"$requests" | tail -n1)" \
    "$CLIENT_WIDTH, $CLIENT_HEIGHT"
  expect_equal "maximum size asked of the compositor" \
    "$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_max_size(\([0-9]*, [0-9]*\)).*/\1/p' <<<"$requests" | tail -n1)" \
    "$CLIENT_WIDTH, $CLIENT_HEIGHT"
}

# end_by_sigterm: the session ends the program as a desktop does at log-out.
end_by_sigterm() {
  program_ended && fail "the program ended by itself: $(<"$e2e_dir/program.err")"
  kill -TERM "$program_pid"
  wait_exit
}
