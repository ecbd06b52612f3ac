#!/usr/bin/env bash
# Without IPAPGothic, as after a build on a machine without
# fonts-ipafont-gothic: the program still starts and takes two presses as
# ever, and says in one line on stderr which face is missing and which
# package brings it; whether another Japanese face stands in or none can
# show Japanese at all. With the face there it says nothing. Each run sees
# only the font folders of a minimal fontconfig configuration.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

readonly MISSING="lunapa2002: the font IPAPGothic is not installed (package fonts-ipafont-gothic)"

# with_fonts EXPECTED_STDERR FOLDER...: one session seeing only those fonts.
with_fonts() {
  local expected=$1 folder
  shift
  echo "--- fonts of $*"
  local config="$e2e_dir/fonts.conf"
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for folder in "$@"; do
      [[ -d $folder ]] || fail "no font folder $folder"
      echo "  <dir>$folder</dir>"
    done
    echo "  <cachedir>$e2e_dir/fontconfig</cachedir>"
    echo '</fontconfig>'
  } >"$config"
  start_program FONTCONFIG_FILE="$config"
  await_main_window
  draw_and_close
  expect_equal "stderr" "$(<"$e2e_dir/program.err")" "$expected"
}

start_desktop
readonly FONTS=/usr/share/fonts
with_fonts "$MISSING; the texts show in the Japanese face that fontconfig picks in its place" \
  $FONTS/truetype/dejavu $FONTS/truetype/vlgothic
with_fonts "$MISSING, and no installed font can show Japanese: the texts show as empty boxes" $FONTS/truetype/dejavu
with_fonts "" $FONTS/truetype/dejavu $FONTS/opentype/ipafont-gothic

# The notice written to a stderr that is a pipe nobody reads any more does
# not end the program: the window shows and takes its presses as ever.
echo "--- stderr a closed pipe, IPAPGothic missing"
config="$e2e_dir/fonts.conf"
with_fonts_config() {
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo "<fontconfig><dir>$1</dir><cachedir>$e2e_dir/fontconfig</cachedir></fontconfig>"
  } >"$config"
}
with_fonts_config $FONTS/truetype/vlgothic
# Python ignores SIGPIPE for itself; the program gets the default back.
FONTCONFIG_FILE="$config" start_program_under python3 -c '
import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
read_end, write_end = os.pipe()
os.close(read_end)
os.dup2(write_end, 2)
os.execv(sys.argv[1], sys.argv[1:])'
await_main_window
draw_and_close
echo "ok: the window showed and closed with stderr a closed pipe"

# Out of file descriptors, fontconfig reads no font at all: that is not
# IPAPGothic missing, and the notice does not say so. Where the limit bites
# first depends on what else the start has open, so a few limits are tried;
# how the run goes on is GLib's, which may abort for want of a descriptor.
echo "--- ulimit -n 6 to 10"
unread=0
# The sanitizers' runtime holds descriptors of its own and stops the program
# at these limits before fontconfig is reached.
limits=(6 7 8 9 10)
if [[ -n ${E2E_SANITIZED:-} ]]; then
  echo "skip: the sanitized program cannot start with so few descriptors"
  limits=()
fi
# The face is looked for before the window is made, so its notice is written
# by the time the window shows; at the lowest limits the program ends first.
notice_written() { program_ended || main_window_exists || grep -q '^lunapa2002:' "$e2e_dir/program.err"; }
for limit in "${limits[@]}"; do
  start_program_under bash -c 'ulimit -n "$0" && exec "$@"' "$limit"
  poll "the program to end, show its window or write a notice at ulimit -n $limit" notice_written
  program_ended || kill -s TERM "$program_pid" 2>/dev/null || true
  poll "the program to end" program_ended
  wait "$runner_pid" || true
  runner_pid="" program_pid=""
  grep -q '^Fontconfig error' "$e2e_dir/program.err" || continue
  unread=$((unread + 1))
  if grep -q 'is not installed' "$e2e_dir/program.err"; then
    fail "at ulimit -n $limit the notice says a face is missing: $(<"$e2e_dir/program.err")"
  fi
  echo "ok: at ulimit -n $limit: $(grep '^lunapa2002:' "$e2e_dir/program.err" || true)"
done
((${#limits[@]} == 0 || unread > 0)) || fail "fontconfig read its files at every limit: nothing was tried"
