#!/usr/bin/env bash
# with-accessibility-bus.sh COMMAND...: runs COMMAND on a session bus of its
# own with the accessibility bus started and switched on, as a desktop with a
# screen reader running has it. The accessibility bus puts its socket in the
# runtime folder, so each run gets a folder of its own.
set -euo pipefail
if [[ -z ${WITH_ACCESSIBILITY_BUS:-} ]]; then
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/lunapa2002-bus.XXXXXX")
  trap 'rm -rf "$runtime"' EXIT
  status=0
  XDG_RUNTIME_DIR=$runtime WITH_ACCESSIBILITY_BUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
  exit "$status"
fi

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
exec "$@"
