#!/usr/bin/env bash
# What a screen reader reads over AT-SPI from the running program: the window's
# caption, the button's caption, the picture's hint as its description and,
# once a fortune is drawn, its message. Run by with-accessibility-bus.sh.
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

expect_equal "push buttons" "$(rows "push button" | field 3)" "おみくじを引く"
expect_equal "labels" "$(rows label | wc -l)" 1
expect_equal "the label's text before the press" "$(rows label | field 3)" ""
expect_equal "pictures" "$(rows image | wc -l)" 9
expect_equal "the shown picture's description" "$(rows image showing | field 4)" "楽しい、楽しい、ルナパだよ～"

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

press_key space
wait_exit
