#!/usr/bin/env bash
# The window at the scales of Plasma and GNOME on X11, beside an ordinary Qt
# program: Plasma exports QT_SCREEN_SCALE_FACTORS with Xft.dpi at 96 times the
# factor, GNOME sets Xft.dpi alone. At each, a plain Qt Widgets window of the
# same design size (PLAIN_WINDOW) is started first; the program's client area
# must be as large as that window's, to the pixel, and a press and a press end
# it with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${PLAIN_WINDOW:?the plain Qt window to compare with}"

plain_window_id() { xdotool search --name '^plain window$' 2>/dev/null | head -n1; }
plain_window_shown() {
  local id
  id=$(plain_window_id)
  [[ -n $id ]] && window_viewable "$id"
}

# plain_client_size ENVIRONMENT...: the plain window's client size there, "WxH".
plain_client_size() {
  env "$@" "$PLAIN_WINDOW" >"$e2e_dir/plain.log" 2>&1 &
  control_pid=$!
  poll "the plain window to be shown" plain_window_shown
  xwininfo -id "$(plain_window_id)" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {printf "%dx%d", w, h}'
  kill "$control_pid"
  wait "$control_pid" 2>/dev/null || true
  control_pid=""
}

start_desktop 2048x1536x24

# band_shows COLOUR PERCENT: the band round the picture, at the design's (8, 8)
# scaled to device pixels, is that colour.
band_shows() {
  screenshot
  client_geometry
  local at=$(((8 * $2 + 50) / 100))
  [[ $(rgb_at $((client_x + at)) $((client_y + at))) == "$1" ]]
}

# check_scale DESKTOP PERCENT: the desktop's settings at that scale, the plain
# window's size there and the program's.
check_scale() {
  local desktop=$1 percent=$2
  local dpi=$((96 * percent / 100)) factor
  factor=$(awk "BEGIN { print $percent / 100 }")
  local -a environment=()
  [[ $desktop == Plasma ]] && environment=("QT_SCREEN_SCALE_FACTORS=$factor")
  echo "--- $desktop on X11 at $percent %: Xft.dpi $dpi ${environment[*]}"
  xrdb -nocpp -merge <<<"Xft.dpi: $dpi"
  local plain
  plain=$(plain_client_size "${environment[@]}")
  start_program "${environment[@]}"
  find_main_window
  poll "the main window to be mapped" window_viewable "$window"
  client_geometry
  expect_equal "client size beside the plain window's" "${client_width}x$client_height" "$plain"
  poll "the band to be painted aqua" band_shows "$AQUA" "$percent"
  press_key space
  poll "the band to turn yellow" band_shows "$YELLOW" "$percent"
  press_key space
  wait_exit
}

for percent in 125 150 175 200; do
  check_scale Plasma "$percent"
  check_scale GNOME "$percent"
done
