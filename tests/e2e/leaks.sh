#!/usr/bin/env bash
# A whole session (start, draw a fortune, close) under valgrind's memcheck,
# run by with-accessibility-bus.sh, as a desktop with a screen reader: no
# memory error in the program's code and no block the program allocated
# itself lost for good. Those of system libraries are listed only.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Everything runs many times slower under memcheck.
E2E_TIMEOUT=${LEAKS_TIMEOUT:-120}
reports="$e2e_dir/program.valgrind"
start_desktop
start_program_under valgrind --tool=memcheck --leak-check=full \
  --show-leak-kinds=definite,indirect --num-callers=40 --xml=yes --xml-file="$reports.%p.xml"
report="$reports.$program_pid.xml"
draw_and_close --by-pictures
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/memcheck-report.py" "$report" "$LUNAPA2002" ||
  fail "memcheck found errors or lost blocks of the program's own"
echo "ok: memcheck found no error and no lost block of the program's own"
