#!/usr/bin/env bash
# The desktop's resolution changed while the program runs, the way GNOME's
# settings daemon changes it: Xft.dpi in the root window's resources and in
# XSETTINGS, which Qt follows (xsettingsd stands in for the daemon). Each
# setting is first met by a start at it; changed to it live, the window must
# then show that start's client size and the same pixels, the title picture
# enlarged as that setting's ratio wants; maximised and restored at 120 dpi it
# comes back to that size; set back to 96 dpi while maximised and restored, it
# is 300 x 331 and shows what it showed before any change; a press and a press
# end it with exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v xsettingsd >/dev/null || fail "xsettingsd is not installed (scripts/install-deps.sh --test)"

start_desktop 1600x1400x24
xsettings_conf="$e2e_dir/xsettingsd.conf"
echo "Xft/DPI $((96 * 1024))" >"$xsettings_conf"
xsettingsd -c "$xsettings_conf" 2>"$e2e_dir/xsettingsd.log" &
control_pid=$!
poll "xsettingsd to own the settings" grep -q 'Took ownership' "$e2e_dir/xsettingsd.log"

# set_desktop_dpi DPI: both places at once, as the daemon writes them; returns
# once xsettingsd has read its settings again.
set_desktop_dpi() {
  xrdb -nocpp -merge <<<"Xft.dpi: $1"
  echo "Xft/DPI $(($1 * 1024))" >"$xsettings_conf"
  local loads
  loads=$(grep -c 'Loaded' "$e2e_dir/xsettingsd.log")
  kill -HUP "$control_pid"
  poll "xsettingsd to read Xft/DPI $1" test "$(grep -c 'Loaded' "$e2e_dir/xsettingsd.log")" -gt "$loads"
}

# The device pixel ratio, the height of "0" in the form font and the client
# size at each setting: the desktop's scale table.
declare -A ratio_at=([96]=1 [120]=1 [192]=2) text_height_at=([96]=12 [120]=15 [192]=12)
declare -A client_at=([96]=300x331 [120]=375x414 [192]=600x662)

# shows_setting DPI NAME: the window is sized for that setting, shows the title
# picture enlarged by its ratio, and its client area is kept as NAME.png.
shows_setting() {
  local dpi=$1
  ratio=${ratio_at[$dpi]}
  client_sized() {
    client_geometry
    [[ "${client_width}x$client_height" == "${client_at[$dpi]}" ]]
  }
  poll "the client area to be ${client_at[$dpi]} at $dpi dpi (last ${client_width:-?}x${client_height:-?})" client_sized
  local picture
  picture=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/scaled-screen.py" "$client_x" "$client_y" "$ratio" \
    "${text_height_at[$dpi]}" start "$E2E_ASSETS" "$E2E_TIMEOUT" "$e2e_dir/$2-last.ppm" | sed -n 's/^picture //p') ||
    fail "the title picture is not shown at $dpi dpi"
  expect_equal "picture at $dpi dpi" "$picture" title.bmp
  screenshot "$2"
  convert "$shot" -crop "${client_width}x$client_height+$client_x+$client_y" +repage "$e2e_dir/$2.png"
}

# same_as_fresh_start DPI: the live window shows what the start at DPI showed.
same_as_fresh_start() {
  shows_setting "$1" "live-$1"
  local unlike
  unlike=$(count_unlike "$e2e_dir/fresh-$1.png" "$e2e_dir/live-$1.png")
  expect_equal "pixels unlike a start at $1 dpi" "$unlike" 0
}

for dpi in 120 192; do
  echo "--- a start at $dpi dpi"
  set_desktop_dpi "$dpi"
  start_program
  find_main_window
  poll "the main window to be active" window_active "$window"
  shows_setting "$dpi" "fresh-$dpi"
  press_key space
  press_key space
  wait_exit
done

echo "--- a start at 96 dpi, then the changes"
set_desktop_dpi 96
start_program
find_main_window
poll "the main window to be active" window_active "$window"
shows_setting 96 before

set_desktop_dpi 120
same_as_fresh_start 120
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
poll "the window to be maximised" is_maximised
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll "the window to be restored" is_normal
shows_setting 120 restored-120

set_desktop_dpi 192
same_as_fresh_start 192

# Back to 96 while maximised: restored, the window has the size of 96.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
poll "the window to be maximised" is_maximised
set_desktop_dpi 96
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll "the window to be restored" is_normal
shows_setting 96 after
expect_equal "pixels unlike before the changes" "$(count_unlike "$e2e_dir/before.png" "$e2e_dir/after.png")" 0
ratio=1
press_key space
poll "the band to turn yellow" band_is "$YELLOW"
press_key space
wait_exit
