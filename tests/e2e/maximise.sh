#!/usr/bin/env bash
# Maximising by openbox's maximise button keeps every control at its place at
# the top left, over the form's background colour; restoring brings the
# window back to its centred place and size.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# save_client_area FILE: the designed 300 x 331 client rectangle from the screenshot.
save_client_area() {
  convert "$shot" -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+$client_x+$client_y" +repage "$1"
}

pixels_unlike_start() {
  save_client_area "$e2e_dir/now.ppm"
  count_unlike "$e2e_dir/now.ppm" "$e2e_dir/start.ppm"
}

client_area_as_at_start() {
  screenshot
  client_geometry
  (($(pixels_unlike_start) == 0))
}

client_grown() {
  client_geometry
  ((client_width > CLIENT_WIDTH && client_height > CLIENT_HEIGHT))
}

right_of_controls() { region_colours "$CLIENT_WIDTH" 0 $((client_width - CLIENT_WIDTH)) "$client_height"; }
below_controls() { region_colours 0 "$CLIENT_HEIGHT" "$CLIENT_WIDTH" $((client_height - CLIENT_HEIGHT)); }

# The grown client area painted: takes a screenshot.
grown_area_painted() {
  screenshot
  client_geometry
  [[ $(right_of_controls) == "$background" && $(below_controls) == "$background" ]]
}

start_desktop
start_program
await_main_window
save_client_area "$e2e_dir/start.ppm"
# The form's background, between its edge and Panel1.
background=$(client_rgb 2 2)

title_buttons
click_at "$maximise_x" "$buttons_y"
move_pointer 0 0
poll "the window to be maximised" is_maximised
poll "the client area to grow" client_grown
echo "ok: maximised, client area ${client_width}x${client_height}"
# Everything right of and below the controls is the background.
poll "the grown client area to be painted in the background colour" grown_area_painted
expect_equal "colours right of the controls" "$(right_of_controls)" "$background"
expect_equal "colours below the controls" "$(below_controls)" "$background"
expect_equal "pixels of the designed client area unlike before maximising" "$(pixels_unlike_start)" 0

title_buttons
click_at "$maximise_x" "$buttons_y"
move_pointer 0 0
poll "the window to be restored" is_normal
poll "the window to come back to its centred place" is_centred
expect_client_size
expect_centred
poll "the client area to show what it showed before maximising" client_area_as_at_start
echo "ok: the client area shows what it showed before maximising"

draw_and_close
