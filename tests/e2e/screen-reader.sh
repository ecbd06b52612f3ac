#!/usr/bin/env bash
# screen-reader.sh SECOND GRADE MESSAGE_LINE [CAT]: what a blind user hears
# from Orca, the real screen reader, when the program draws the fortune of that
# clock second: its grade, a line of its message and its cat's name, if any;
# before it, the panel the arrow keys lead to, the picture's hint as a tool
# tip, and a review of the window that the draw does not leave stale.
# Orca runs on the session's accessibility bus and speaks through
# speech-dispatcher, whose generic module appends each utterance to a file; the
# speech is read from there, as it comes. Run by with-accessibility-bus.sh.
[[ -n ${WITH_ACCESSIBILITY_BUS:-} ]] || exec bash "$(dirname "$0")/with-accessibility-bus.sh" bash "$0" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${FROZEN_CLOCK:?the library that freezes the calendar clock of the program}"
second=$1 grade=$2 message_line=$3 cat_name=${4:-}

speech=$e2e_dir/speech.log orca_log=$e2e_dir/orca-debug.log
speechd_pid="" orca_pid=""
# stop_process PID: asks a process started here to end and waits for it, for
# three times E2E_TIMEOUT seconds at most (Orca writes its log as it stops);
# then it is killed. (A process that has ended
# stays, a zombie, until waited for.)
stop_process() {
  kill "$1" 2>/dev/null || return 0
  local deadline=$((${EPOCHREALTIME/./} + 3 * E2E_TIMEOUT * 1000000)) stat
  while stat=$(cat "/proc/$1/stat" 2>/dev/null) && [[ ${stat##*) } != Z* ]]; do
    if ((${EPOCHREALTIME/./} >= deadline)); then
      echo "process $1 did not end within $((3 * E2E_TIMEOUT))s of being asked to: killed" >&2
      kill -KILL "$1" 2>/dev/null || true
      break
    fi
    sleep 0.05
  done
  wait "$1" 2>/dev/null || true
}
# Keeps the exit status it was called with, for the clean-up after it.
stop_screen_reader() {
  local status=$?
  [[ -z $orca_pid ]] || stop_process "$orca_pid"
  [[ -z $speechd_pid ]] || stop_process "$speechd_pid"
  orca_pid="" speechd_pid=""
  return "$status"
}
trap 'stop_screen_reader && e2e_cleanup || e2e_cleanup' EXIT

# speech-dispatcher with one output module, which writes each utterance as a
# line (or several, for a text of several lines) to the speech file. The
# module would cut an utterance into pieces at each of its delimiters: it is
# given one that speech never holds, a control character.
start_speech() {
  local config=$e2e_dir/speech-dispatcher
  mkdir -p "$config/modules" "$e2e_dir/speechd-logs"
  : >"$speech"
  cat >"$config/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
# The module plays nothing, but the server opens an audio output for it; libao opens without a sound device.
AudioOutputMethod "libao"
CONF
  cat >"$config/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n--\\\\n' \'\$DATA\' >>$speech"
GenericMaxChunkLength 100000
GenericDelimiters "$(printf '\001')"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
# The C locale's language: without an entry of its own, speech-dispatcher 0.12
# recodes its texts to Latin-1, and Japanese comes out as question marks.
GenericLanguage "c" "c" "utf-8"
CONF
  speech-dispatcher --run-single --timeout 0 --config-dir "$config" --log-dir "$e2e_dir/speechd-logs" \
    >"$e2e_dir/speechd.log" 2>&1 &
  speechd_pid=$!
  poll "speech-dispatcher to listen" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
}

# Orca, without braille (there is no display for it), its settings its own.
# Orca up to 48 is given a folder for them and told to leave braille off;
# Orca 51 has neither option and keeps its settings in GSettings, here in a
# key file. Orca up to 48 runs its event loop in C, where a Python signal
# handler waits for the next event: pyatspi's idle callback (Orca 43) and a
# timer of our own (Orca 48, which no longer uses pyatspi) call into Python
# every few milliseconds, so that it stops when told to and writes its log.
# Orca 51 handles signals in its event loop itself.
# Orca renames its process "orca" and will not start beside another Orca of the
# same user (nor, told to replace it, leave it running): kept under its own
# name, and blind to the processes named orca of other sessions and tests
# (its own search for them is a pgrep, a shell command up to Orca 48 and a
# list of words in Orca 51), it runs beside them.
start_orca() {
  mkdir -p "$e2e_dir/orca-prefs"
  # Orca's defaults, but with tool tips presented (Orca up to 48 reads them
  # from this folder, Orca 51 from GSettings).
  cat >"$e2e_dir/orca-prefs/user-settings.conf" <<'PREFS'
{"general": {"presentToolTips": true},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
PREFS
  local -a options=(--debug-file "$orca_log") settings=()
  if orca --help 2>&1 | grep -q -- '--user-prefs'; then
    options+=(--disable braille --user-prefs "$e2e_dir/orca-prefs")
  else
    # Orca 51 reads its settings from GSettings, here from a key file of the
    # test's own: its defaults, with tool tips presented.
    mkdir -p "$e2e_dir/orca-prefs/glib-2.0/settings"
    printf '[org/gnome/orca/default/mouse-review]\npresent-tooltips=true\n' \
      >"$e2e_dir/orca-prefs/glib-2.0/settings/keyfile"
    settings=(GSETTINGS_BACKEND=keyfile XDG_DATA_HOME="$e2e_dir/orca-prefs" XDG_CONFIG_HOME="$e2e_dir/orca-prefs")
  fi
  env "${settings[@]}" /usr/bin/python3 -c 'import runpy, subprocess, sys, types, pyatspi
popen = subprocess.Popen
def searches_for_orca(command):
    words = command.split() if isinstance(command, str) else list(command)
    return words[:1] == ["pgrep"] and words[-1:] == ["orca"]
subprocess.Popen = lambda command, *arguments, **options: popen(
    "true" if searches_for_orca(command) else command, *arguments, **options)
start = pyatspi.Registry.start
pyatspi.Registry.start = lambda *arguments, **options: start(gil=True)
sys.modules["setproctitle"] = types.SimpleNamespace(setproctitle=lambda name: None)
from gi.repository import GLib
GLib.timeout_add(50, lambda: True)
sys.argv[0] = "orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")' \
    "${options[@]}" >"$e2e_dir/orca.log" 2>&1 &
  orca_pid=$!
  E2E_TIMEOUT=$((E2E_TIMEOUT * 3)) poll "Orca to speak" test -s "$speech"
}

# at_desktop_priority: puts Orca, the speech server, the accessibility bus
# with its registry and the program a notch ahead of other work at the
# default priority, not at the lower one the test command may run under
# (nice). Qt waits only 100 ms for the bus to say whether the screen reader
# takes a key, then gives the key to the program: on a loaded machine, Orca's
# own keypad Enter would reach the program as Enter and press the button, as
# it did beside a two-job build at equal priority. Without the right to raise
# a priority, nothing changes.
at_desktop_priority() {
  local a11y launcher registry
  a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
  launcher=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '{print $2}')
  registry=$(dbus-send --bus="$a11y" --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry | awk '{print $2}')
  /usr/bin/python3 -c 'import os, sys
for pid in sys.argv[1:]:
    for thread in os.listdir("/proc/%s/task" % pid):
        try:
            os.setpriority(os.PRIO_PROCESS, int(thread), -5)
        except PermissionError:
            pass' "$orca_pid" "$speechd_pid" "$launcher" $(pgrep -P "$launcher") "$registry" "$program_pid"
}

# heard_since LINE: the speech from line LINE of the speech file on. The
# module ends each utterance with a line "--".
heard_since() { tail -n +"$1" "$speech"; }
heard() { heard_since "$1" | grep -qF -- "$2"; }
# heard_button LINE CAPTION: from line LINE on, a button of that caption is
# announced: the role is "push button" before at-spi2-core 2.56, "button" from it.
heard_button() { heard_since "$1" | grep -qE -- "$2 (push )?button"; }
# heard_window LINE CAPTION: from line LINE on, a window of that caption is
# announced, on a line of its own: Orca up to 48 adds its role, "frame", Orca 51 does not.
heard_window() { heard_since "$1" | grep -qE -- "^ ?$2( frame)?\.?\$"; }
# utterance_after LINE TEXT [N]: from line LINE on, the Nth utterance (the
# first unless given) that follows the first one holding TEXT.
utterance_after() {
  heard_since "$1" | awk -v after="$2" -v nth="${3:-1}" '
    $0 == "--" { if (seen) n++; if (n > nth) exit; next }
    n == nth; index($0, after) { seen = 1 }'
}
# utterance_holding LINE TEXT: from line LINE on, the first utterance holding TEXT.
utterance_holding() {
  heard_since "$1" | awk -v text="$2" '$0 == "--" { if (hit) exit; said = ""; next }
    { said = said $0 "\n" } index($0, text) { hit = 1 } END { if (hit) printf "%s", said }'
}
speech_lines() { wc -l <"$speech"; }
# position TEXT NEEDLE: where NEEDLE first stands in TEXT, in characters; -1 if not there.
position() {
  [[ $1 == *"$2"* ]] || { echo -1; return; }
  local before=${1%%"$2"*}
  echo "${#before}"
}
count() { grep -oF -- "$2" <<<"$1" | wc -l; }
# orca_said_after FIRST: in Orca's log, the utterance that follows the one
# that begins with FIRST.
orca_said_after() {
  awk -v first="SPEECH OUTPUT: '$1" '
    /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\./ {
      if (taking) exit
      if (seen && index($0, "SPEECH OUTPUT: ")) taking = 1
      if (index($0, first)) seen = 1
    }
    taking' "$orca_log"
}
# said_before_keypad_enter FIRST TEXT: how many of the utterances in Orca's
# log, from the one that begins with FIRST up to Orca's handling of the next
# press of the keypad's Enter, hold TEXT.
said_before_keypad_enter() {
  awk -v first="SPEECH OUTPUT: '$1" -v text="$2" '
    /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\./ {
      if (holds) count++
      holds = 0
      speech = index($0, "SPEECH OUTPUT: ") > 0
      if (index($0, first)) started = 1
    }
    # The key as Orca up to 43 logs it, and as Orca 48 and later do.
    started && (/keyval_name=\(KP_Enter\)/ || /PROCESS.*KP_Enter/) { exit }
    started && speech && index($0, text) { holds = 1 }
    END { print count + holds }' "$orca_log"
}

# review_key KEY: a flat review key pressed as a hand presses it, held until
# Orca has spoken. Orca 51 begins a review afresh, from the focus, when the
# key's release reached it before it acted on the press, as a press and
# release sent back to back do; auto-repeat is off, so a held key repeats
# nothing.
review_key() {
  local from=$(($(speech_lines) + 1))
  poll "the main window to be active" window_active "$window"
  xdotool keydown "$1"
  poll "Orca to read the line above" heard "$from" "--"
  xdotool keyup "$1"
}

start_desktop
xset r off
start_speech
start_orca
start_program LD_PRELOAD="$FROZEN_CLOCK" FROZEN_CLOCK_SECOND="$second"
await_main_window
at_desktop_priority
# The speech server writes full-width digits and signs as half-width ones.
poll "Orca to read the window's caption" heard_window 1 "ルナパ 2002"
poll "Orca to read the button" heard_button 1 "おみくじを引く"
echo "ok: at start Orca reads the caption and the button"

# An arrow key takes the focus to the panel, heard by what it shows and, from
# Orca 43, as a panel: Orca 48 and later speak a panel's role only when
# it holds the widget that has the focus, never for the panel itself.
# "Where am I" there tells the way back, which Tab takes.
title_shows="毛糸玉にじゃれる白黒の猫"
orca_release=$(orca --version 2>&1 | grep -oE '[0-9]+' | head -n1)
# The button's description, said at start, names the picture too: heard
# before the key.
poll "Orca to read what the window shows" heard 1 "楽しい、楽しい、ルナパだよ"
panel_from=$(($(speech_lines) + 1))
press_key Down
# The panel's own description tells it from the button, whose description
# also names the picture.
panel_description="Space と Enter はここでは何もしません"
poll "Orca to read the panel (speech.log holds what it said)" heard "$panel_from" "$panel_description"
# The panel as Orca says it, up to its description (Orca 43 says that
# apart).
panel_said=$(heard_since "$panel_from" | awk -v last="$panel_description" '{ print } index($0, last) { exit }')
[[ $panel_said == *"$title_shows"* ]] || fail "the panel is heard without what it shows: $panel_said"
if ((orca_release < 48)); then
  [[ $panel_said == *panel* ]] || fail "the panel is heard without its role: $panel_said"
fi
echo "ok: on the panel Orca $orca_release says what it shows: ${panel_said//$'\n'/ / }"
where_from=$(($(speech_lines) + 1))
press_key KP_Enter
poll "'where am I' on the panel to tell the way back" heard "$where_from" "Tab キーでボタンに戻ります"
back_from=$(($(speech_lines) + 1))
press_key Tab
poll "Orca to read the button again" heard "$back_from" "おみくじを引く"
echo "ok: 'where am I' on the panel tells the way back to the button, and Tab takes it"

# With tool tips on, the pointer resting on the picture is heard as its hint.
client_geometry
tip_from=$(($(speech_lines) + 1))
move_pointer $((client_x + 150)) $((client_y + 110))
poll "Orca to read the picture's hint as a tool tip" heard "$tip_from" "tool tip"
tip_said=$(utterance_holding "$tip_from" "tool tip")
[[ $tip_said == *"楽しい、楽しい、ルナパだよ"* ]] || fail "the tool tip is heard without the hint: $tip_said"
move_pointer 0 0
echo "ok: the pointer resting on the picture is heard as its hint"

# Flat review before the draw, from the button up to the title picture, so
# that Orca has looked at it; then back to following the focus.
review_from=$(($(speech_lines) + 1))
for step in 1 2 3 4 5 6; do
  review_key KP_Home
  heard "$review_from" "$title_shows" && break
done
heard "$review_from" "$title_shows" || fail "flat review before the draw does not reach the title picture"
press_key KP_Subtract
sleep 1
echo "ok: flat review before the draw reads the title picture"

press_from=$(($(wc -l <"$speech") + 1))
press_key space
poll "Orca to read the button's new caption" heard "$press_from" "閉じる"
# Anything said twice would follow at once; give it a moment to come.
sleep 1
# The key's echo, then the draw in one utterance, then the button's new caption.
after=$(utterance_after "$press_from" "space")
caption=$(utterance_after "$press_from" "space" 2)
echo "heard after the press: ${after//$'\n'/ / } // $caption"

last=-1
for part in "$grade" "$message_line" ${cat_name:+"$cat_name"}; do
  at=$(position "$after" "$part")
  ((at >= 0)) || fail "'$part' is not heard after the press"
  ((at > last)) || fail "'$part' is heard before what comes ahead of it"
  last=$at
done
if [[ -z $cat_name ]]; then
  # Every other fortune's cat, none of which this picture shows.
  for other in まこちゃん ぽんた ミック ちび 父ちゃん モルダー スカリー; do
    [[ $after != *"$other"* ]] || fail "the cat '$other' is heard for a fortune without a cat"
  done
fi
# Orca 43 says the new caption alone; Orca 48 and later say the
# focused button again, by its new caption.
if ((orca_release < 48)); then
  expect_equal "what is heard after the draw" "$caption" "閉じる"
else
  [[ $caption =~ ^閉じる(\ (push\ )?button)?\.?$ ]] || fail "after the draw Orca says '$caption', not the new caption"
fi
echo "ok: after the draw Orca says the new caption: $caption"
echo "ok: after the press Orca says the grade, the message${cat_name:+, the name of the cat}, in that order, then the new caption"

# "Where am I" (the keypad's Enter, echoed as "return") on the button: its
# caption and role, then what the window shows.
where_from=$(($(wc -l <"$speech") + 1))
press_key KP_Enter
button_or_end() { heard_button "$where_from" "閉じる" || program_ended; }
(poll "Orca to say where the focus is" button_or_end) ||
  fail "Orca did not say where the focus is; heard: $(heard_since "$where_from" | tr '\n' ' ')"
heard_button "$where_from" "閉じる" ||
  fail "the keypad Enter reached the program as Enter and closed it before Orca said where the focus is; heard: $(heard_since "$where_from" | tr '\n' ' ')"
where_says_fortune() {
  local part
  for part in "$grade" "$message_line" ${cat_name:+"$cat_name"}; do
    heard "$where_from" "$part" || return 1
  done
}
where_says_fortune ||
  E2E_TIMEOUT=2 poll "'where am I' on the button to say the fortune: $(heard_since "$where_from" | tr '\n' ' ')" where_says_fortune
echo "ok: 'where am I' on the button says its caption and the fortune"
# The speech module may still be writing pieces of it.
sleep 1

# Flat review from the button, a line up at a time (the keypad's Home): the
# message is read line by line, each line apart, up to the picture.
review_from=$(($(wc -l <"$speech") + 1))
for step in 1 2 3 4 5 6; do
  review_key KP_Home
  heard "$review_from" "$grade" && break
done
sleep 1
line_read=$(heard_since "$review_from" | awk -v line="$message_line" '$0 == "--" { if (hit) print text; text = ""; hit = 0; next } { text = text $0 "/" } index($0, line) { hit = 1 }')
[[ -n $line_read ]] || fail "flat review does not read the line '$message_line'"
[[ $line_read != *"$grade"* && $line_read != *"閉じる"* ]] || fail "flat review reads the line with others: $line_read"
heard "$review_from" "$grade" || fail "flat review after the draw does not reach the picture"
! heard "$review_from" "$title_shows" || fail "flat review after the draw reads the hidden title picture"
echo "ok: flat review reads the message line by line: $line_read"

closed_from=$(($(wc -l <"$speech") + 1))
press_key space
wait_exit
stop_screen_reader
for part in "$grade" "$message_line" "閉じる"; do
  ! heard "$closed_from" "$part" || fail "'$part' is heard again after the press that closes"
done

# Orca writes its log as it stops. From the program's first event on, none
# may have failed in it.
errors=$(sed -n '/lunapa2002/,$p' "$orca_log" | grep -E 'Traceback|bad content sent to speak|Could not process| - ERROR' || true)
grep -q "ORCA: Shutdown complete" "$orca_log" || fail "Orca did not stop as told"
[[ -z $errors ]] || fail "Orca's log shows errors: $errors"
# The file holds what Orca said, every utterance whole.
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/speech-matches-orca.py" "$orca_log" "$speech" lunapa2002 ||
  fail "the speech file leaves out what Orca said"
# The draw as Orca sent it holds each part once. (The speech module, when the
# next utterance comes while it writes one, may write the tail of it again.)
drawn=$(orca_said_after "space")
for part in "$grade" "$message_line" ${cat_name:+"$cat_name"}; do
  expect_equal "times '$part' is in the draw Orca sent" "$(count "$drawn" "$part")" 1
done
# Nothing of the draw is said again, in another utterance, before it is asked for.
for part in "$grade" "$message_line" ${cat_name:+"$cat_name"} "閉じる"; do
  expect_equal "utterances holding '$part' from the key's echo to 'where am I'" \
    "$(said_before_keypad_enter "space" "$part")" 1
done
echo "ok: Orca's log shows no error"
