#!/usr/bin/env bash
# Under an address-space limit the program either runs, and SIGTERM ends it
# with exit code 0 within a bounded time whatever Qt is doing (waiting on a
# thread that never started, or on the display), or it ends by itself with
# exit code 1 and one line on stderr: never an abort (134) and never a hang.
# The limits are those at which Qt's start-up hangs, the missing-face check
# runs out of memory, and painting fails.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop
for limit in 100000 110000 120000 130000; do
  echo "--- ulimit -v $limit"
  # The shell sets the limit and becomes the program.
  start_program_under bash -c 'ulimit -v "$0" && exec "$@"' "$limit"
  # Long enough to start or to fail starting on a loaded machine.
  sleep 2
  ended_by_itself=""
  program_ended && ended_by_itself=1
  [[ -n $ended_by_itself ]] || kill -s TERM "$program_pid" 2>/dev/null || true
  deadline=$((${EPOCHREALTIME/./} + 3000000))
  until program_ended; do
    if ((${EPOCHREALTIME/./} >= deadline)); then
      fail "still running 3 s after SIGTERM under ulimit -v $limit"
    fi
    sleep 0.05
  done
  wait "$runner_pid" || true
  runner_pid=""
  status=$(<"$e2e_dir/program.rc")
  program_pid=""
  if [[ -n $ended_by_itself && $status == 1 ]]; then
    lines=$(grep -c '' "$e2e_dir/program.err" || true)
    expect_equal "lines on stderr of a start that failed under ulimit -v $limit ($(head -c 300 "$e2e_dir/program.err"))" \
      "$lines" 1
  else
    [[ -z $ended_by_itself ]] ||
      fail "ended by itself with exit code $status under ulimit -v $limit: $(head -c 300 "$e2e_dir/program.err")"
    expect_equal "exit code after SIGTERM under ulimit -v $limit ($(grep -c '' "$e2e_dir/program.err" || true) lines on stderr: $(head -c 200 "$e2e_dir/program.err" | tr '\n' '|'))" \
      "$status" 0
  fi
done
