#!/usr/bin/env bash
# What a screen reader reads over AT-SPI from the running program: the window's
# caption, the button's caption, the picture's hint as its description and,
# once a fortune is drawn, its message; the panel named by the picture it
# shows; and a client that caches names, states and texts, kept up from the
# program's events alone, reads after the press what a fresh read gives. Run
# by with-accessibility-bus.sh.
[[ -n ${WITH_ACCESSIBILITY_BUS:-} ]] || exec bash "$(dirname "$0")/with-accessibility-bus.sh" bash "$0"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

tree() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi-tree.py" "$CAPTION" >"$e2e_dir/tree.txt"; }

# rows ROLE [STATE]: the tree's rows of that role (and state).
rows() { awk -F'\t' -v role="$1" -v state="${2:-}" '$1 == role && (state == "" || $2 == state)' "$e2e_dir/tree.txt"; }
field() { cut -f"$1"; }

start_desktop
start_program
await_main_window
poll "the window to be readable over AT-SPI" tree
cp "$e2e_dir/tree.txt" "$e2e_dir/tree-before.log"

expect_equal "the window" "$(head -n1 "$e2e_dir/tree.txt" | cut -f1,3)" "frame	$CAPTION"
# The frame cannot be resized by its edges, and says so.
resizable=$(/usr/bin/python3 -c 'import sys, pyatspi
for application in pyatspi.Registry.getDesktop(0):
    for window in application or []:
        if window is not None and window.name == sys.argv[1]:
            print(window.getState().contains(pyatspi.STATE_RESIZABLE))' "$CAPTION")
expect_equal "the window says it can be resized" "$resizable" False

expect_equal "push buttons" "$(rows "push button" | field 3)" "おみくじを引く"
expect_equal "labels" "$(rows label | wc -l)" 1
expect_equal "the label's text before the press" "$(rows label | field 3)" ""
expect_equal "pictures" "$(rows image | wc -l)" 9
expect_equal "the shown picture's description" "$(rows image showing | field 4)" "楽しい、楽しい、ルナパだよ～"
expect_equal "the panel's name" "$(rows panel | field 3)" "$(rows image showing | field 3)"
[[ $(rows panel | field 4) == *Tab* ]] || fail "the panel does not tell the way back to the button: $(rows panel | field 4)"

cache_ready=$e2e_dir/cache-ready cache_stop=$e2e_dir/cache-stop
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi-cache.py" "$CAPTION" "$cache_ready" "$cache_stop" \
  >"$e2e_dir/cache.log" 2>&1 &
cache_pid=$!
poll "the caching client to listen" test -e "$cache_ready"

press_key space
poll "the band to turn yellow" band_is "$YELLOW"
tree_after_press() { tree && [[ $(rows "push button" | field 3) == "閉じる" ]]; }
poll "the button's new caption over AT-SPI" tree_after_press
cp "$e2e_dir/tree.txt" "$e2e_dir/tree-after.log"

expect_equal "shown pictures after the press" "$(rows image showing | wc -l)" 1
description=$(rows image showing | field 4)
[[ $description != "楽しい、楽しい、ルナパだよ～" ]] || fail "the title picture is still the one shown"
echo "ok: the fortune's picture is described as '$description'"
message=$(rows label | field 3)
lines=$(($(grep -o '\\n' <<<"$message" | wc -l) + 1))
((lines >= 2)) || fail "the label reads '$message', not a message of several lines"
echo "ok: the label reads the message, $lines lines: ${message//\\n/ / }"
expect_equal "the panel's name after the press" "$(rows panel | field 3)" "$(rows image showing | field 3)"

# Whatever is still on its way arrives within a moment.
sleep 1
touch "$cache_stop"
cache_status=0
wait "$cache_pid" || cache_status=$?
cat "$e2e_dir/cache.log"
((cache_status == 0)) || fail "what the caching client kept differs from a fresh read (status $cache_status)"
echo "ok: a client kept up by the program's events reads what a fresh read gives"

press_key space
wait_exit
