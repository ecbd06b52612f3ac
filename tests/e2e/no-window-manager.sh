#!/usr/bin/env bash
# No window manager: the window shows at once, centred on its client size,
# without waiting for a frame that nobody will report. Measured on the X
# server's own order of events: from the window's creation, which comes once
# the form is read and can be painted, to its mapping, as an observer on the
# root window receives them. Waiting for a frame takes 500 ms; a loaded machine
# may hold up any start (the sanitized program beside other tests and builds
# took 100 ms at best), so the best of three starts must be under 400 ms.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x_server

# shown_after: milliseconds from the main window's CreateNotify to its
# MapNotify in the observer's log, each line stamped in microseconds.
shown_after() {
  local id
  id=$(printf '0x%x' "$window")
  awk -v id="$id" '
    $2 ~ /Notify$/ { event = $2 }
    index($0, "window " id ",") && $0 !~ /Notify event/ {
      if (event == "CreateNotify" && !created) created = $1
      if (event == "MapNotify" && created && !mapped) mapped = $1
    }
    END { if (created && mapped) printf "%d", (mapped - created) / 1000; else exit 1 }' "$e2e_dir/xev.log"
}

# The observer watches once it reports a change of a root window property.
observer_watching() {
  xprop -root -format E2E_OBSERVED 8s -set E2E_OBSERVED "$run"
  grep -q E2E_OBSERVED "$e2e_dir/xev.log"
}

best=""
for run in 1 2 3; do
  # Every line the observer reads, stamped when read.
  stdbuf -oL xev -root -event substructure -event property 2>/dev/null > >(
    while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"; done >"$e2e_dir/xev.log") &
  observer_pid=$!
  poll "the observer to watch the root window" observer_watching
  start_program
  await_main_window
  expect_client_size
  client_geometry
  read -r desktop_width desktop_height < <(desktop_size)
  expect_equal "client place, centred on the client size" "$client_x,$client_y" \
    "$(((desktop_width - CLIENT_WIDTH) / 2)),$(((desktop_height - CLIENT_HEIGHT) / 2))"
  poll "the observer to see the window mapped" shown_after
  shown=$(shown_after)
  echo "ok: start $run: mapped ${shown} ms after it was created"
  [[ -z $best ]] || ((shown < best)) && best=$shown
  press_key space
  poll "the band to turn yellow" band_is "$YELLOW"
  press_key space
  wait_exit
  kill "$observer_pid"
  wait "$observer_pid" 2>/dev/null || true
done
((best < 400)) || fail "the window was shown ${best} ms after it was created at best, not within 400 ms"
echo "ok: shown within ${best} ms at best"
