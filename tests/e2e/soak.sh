#!/usr/bin/env bash
# Many whole sessions one after another on one desktop (SOAK_RUNS, 200 unless
# set): in every one the program starts, shows a fortune after a press and
# ends with exit code 0 after the next. All runs are made; the test fails if
# any did not, and keeps the failed runs' screenshots and logs.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

runs=${SOAK_RUNS:-200}
failed=()
start_desktop
for ((run = 1; run <= runs; run++)); do
  start_program
  # A failed check ends only the subshell; this run's program is ended here.
  if (draw_and_close --by-pictures) >"$e2e_dir/run.log" 2>&1; then
    wait "$runner_pid" || true
  else
    failed+=("$run")
    echo "run $run failed:" >&2
    cat "$e2e_dir/run.log" >&2
    kill -KILL "$runner_pid" "$program_pid" 2>/dev/null || true
    wait "$runner_pid" 2>/dev/null || true
    if [[ -n ${E2E_ARTIFACTS:-} ]]; then
      mkdir -p "$E2E_ARTIFACTS"
      cp "$e2e_dir/run.log" "$E2E_ARTIFACTS/run-$run.log"
      cp "$e2e_dir/program.err" "$E2E_ARTIFACTS/run-$run.err" 2>/dev/null || true
      cp "$e2e_dir"/*.png "$E2E_ARTIFACTS/" 2>/dev/null || true
    fi
  fi
  runner_pid="" program_pid=""
done
((${#failed[@]} == 0)) || fail "${#failed[@]} of $runs runs failed: ${failed[*]}"
echo "ok: all $runs runs showed a fortune and ended with exit code 0"
