#!/usr/bin/env bash
# Displays that do not serve the program as usual. SIGTERM or SIGHUP ends it
# with exit code 0 within a bounded time even while the X server does not
# answer, as a hung remote session or VNC server does (here Xvfb stopped with
# SIGSTOP): the orderly end waits on the display, and a deadline ends the
# process when it does not finish. On an 8-bit PseudoColor screen, which Qt
# cannot paint, one line on stderr says so. What Qt says while it opens the
# display is passed on as Qt prints it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Stopped, Xvfb answers nothing until it is let go on.
resume_x_server() { [[ -n $xvfb_pid ]] && kill -CONT "$xvfb_pid" 2>/dev/null || true; }

# Each part has an X server of its own.
end_desktop() {
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wm_pid="" xvfb_pid=""
}

# ended_within SECONDS: whether the program ends in that time.
ended_within() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  until program_ended; do
    ((${EPOCHREALTIME/./} < deadline)) || return 1
    sleep 0.05
  done
}

for signal in TERM HUP; do
  echo "--- SIG$signal while the X server is stopped"
  start_desktop
  start_program
  await_main_window
  kill -STOP "$xvfb_pid"
  kill -s "$signal" "$program_pid"
  if ! ended_within 3; then
    resume_x_server
    fail "the program was still running 3 s after SIG$signal with the X server stopped"
  fi
  resume_x_server
  wait_exit
  echo "ok: SIG$signal ended the program within 3 s while the X server answered nothing"
  end_desktop
done

echo "--- an 8-bit PseudoColor screen"
start_desktop 1024x768x8
start_program
find_main_window
poll "the main window to be mapped" window_viewable "$window"
kill -s TERM "$program_pid"
wait_exit
said=$(grep -cxF "lunapa2002: the screen has 8-bit colour, too few for Qt to paint in: the window shows black" \
  "$e2e_dir/program.err" || true)
expect_equal "lines on stderr saying the screen cannot be painted" "$said" 1
end_desktop

echo "--- Qt's warning while it opens the display"
start_desktop
# A runtime directory that cannot be made: Qt warns as it sets up.
start_program XDG_RUNTIME_DIR="$e2e_dir/no-such-folder/runtime"
await_main_window
kill -s TERM "$program_pid"
wait_exit
warning=$(grep -m1 'runtime directory' "$e2e_dir/program.err" || true)
[[ $warning == "QStandardPaths: "* ]] || fail "Qt's warning is not passed on as Qt prints it: '$warning'"
echo "ok: passed on as Qt prints it: $warning"
