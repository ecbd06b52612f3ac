#!/usr/bin/env bash
# Started where no display opens (DISPLAY naming no server, DISPLAY unset, a
# Wayland display that does not answer), the program says in one line on
# stderr what it could not open and ends with exit code 1: no abort, no core
# file, no advice of Qt's.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A display number no X server answers on.
free_display() {
  local number=90
  while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
    number=$((number + 1))
  done
  echo ":$number"
}

# run_without_display EXPECTED_LINE [NAME=VALUE...]: runs the program in an
# empty folder of its own, cores on, with neither display but those settings.
run_without_display() {
  local expected=$1 folder="$e2e_dir/cwd" status=0
  shift
  echo "--- ${*:-nothing set}"
  rm -rf "$folder"
  mkdir -p "$folder" "$e2e_dir/runtime"
  chmod 700 "$e2e_dir/runtime"
  (
    cd "$folder"
    ulimit -c unlimited
    exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$e2e_dir/runtime" "$@" "$LUNAPA2002"
  ) >/dev/null 2>"$e2e_dir/program.err" || status=$?
  expect_equal "exit code" "$status" 1
  expect_equal "stderr" "$(<"$e2e_dir/program.err")" "$expected"
  expect_equal "files left where it ran (a core among them)" "$(ls -A "$folder")" ""
}

display=$(free_display)
run_without_display "lunapa2002: cannot open display $display" DISPLAY="$display"
run_without_display "lunapa2002: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set"
run_without_display "lunapa2002: cannot open display: DISPLAY is not set and Wayland display wayland-97 does not answer" \
  WAYLAND_DISPLAY=wayland-97
run_without_display "lunapa2002: cannot open Wayland display wayland-97" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-97
