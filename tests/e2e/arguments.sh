#!/usr/bin/env bash
# Arguments on the command line change nothing, not even the options Qt
# would take for itself: the window still comes up on this display, with its
# own class, caption, size, place and layout, and the presses work as ever.
# Nor does a start with no arguments at all, not even the program's name.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop
start_program -platform offscreen -display :99 -name other -title other -geometry 100x100+0+0 \
  -reverse -style windows --foo bar
await_main_window

expect_equal "caption" "$(window_name "$window")" "$CAPTION"
wm_class=$(xprop -id "$window" -notype WM_CLASS)
expect_equal "WM_CLASS" "${wm_class#*= }" '"lunapa2002", "lunapa2002"'
expect_client_size
expect_centred
expect_equal "band at start" "$(band_colours)" "$AQUA"
# Left to right as designed: the title picture at its place.
expect_equal "pixels of the title picture unlike title.bmp" "$(title_unlike)" 0

draw_and_close

# exec with an empty argument vector: the kernel hands the program one empty
# argument in its place.
start_program_under perl -e 'exec {$ARGV[0]} () or die "exec: $!"'
await_main_window
wm_class=$(xprop -id "$window" -notype WM_CLASS)
expect_equal "WM_CLASS with no arguments" "${wm_class#*= }" '"lunapa2002", "lunapa2002"'
expect_client_size
expect_centred
draw_and_close
