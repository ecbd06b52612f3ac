#!/usr/bin/env bash
# SIGTERM or SIGHUP at any moment of the start ends the program with exit
# code 0: it catches them before any library of its own sets itself up, long
# before Qt opens the display, and a signal that comes before the loop runs
# ends it as soon as it runs.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop

# The order of the start, traced: the handlers come before any Qt plugin is
# opened and before any connection to the display.
# (The leak checker of a sanitized build cannot run under a tracer; the timed
# runs below leave it on.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  start_program_under strace -D -f -qq -e trace=rt_sigaction,openat,connect -o "$e2e_dir/start.log"
await_main_window
kill -s TERM "$program_pid"
wait_exit
first_line() { grep -n -m1 -E "$1" "$e2e_dir/start.log" | cut -d: -f1; }
handler=$(first_line 'rt_sigaction\(SIGTERM, \{sa_handler=0x')
plugin=$(first_line 'openat\(.*/plugins/')
display=$(first_line 'connect\(.*X11-unix')
[[ -n $handler && -n $plugin && -n $display ]] ||
  fail "the trace lacks the handler ($handler), a plugin ($plugin) or the display ($display)"
((handler < plugin && handler < display)) ||
  fail "SIGTERM is caught at trace line $handler, after Qt's first plugin ($plugin) or the display ($display)"
echo "ok: SIGTERM is caught (trace line $handler) before Qt opens a plugin ($plugin) or the display ($display)"

# send_at --wait SIGNAL MILLISECONDS: the signal that long after exec; exit code 0.
send_at() {
  local status
  status=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/signal-at.py" "$@" "$LUNAPA2002" 2>"$e2e_dir/signal.log") ||
    fail "$(<"$e2e_dir/signal.log")"
  expect_equal "exit code after SIG${*: -2:1} at ${*: -1} ms ($(tr '\n' ' ' <"$e2e_dir/signal.log"| sed 's/ $//'))" "$status" 0
}

# While the dynamic loader maps and links Qt (about 5 ms on an idle machine,
# ten times that or more on a busy one) no code of the program runs, and a
# signal would take its default action: one due then waits until the program
# catches it, which the trace above shows comes first of all it does.
for signal in TERM HUP; do
  for milliseconds in 5 20 50 100; do
    send_at --wait "$signal" "$milliseconds"
  done
done
