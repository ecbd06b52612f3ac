#!/usr/bin/env bash
# The main window as the window manager sees it: client size, centred place,
# exact caption, class hint matching the desktop entry, the icon, a frame that
# does not resize by dragging and a window that still maximises.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_desktop
start_program
await_main_window

expect_client_size
expect_centred
expect_equal "caption (_NET_WM_NAME)" "$(window_name "$window")" "$CAPTION"

# Taskbars group and label the window by its class hint, matched to the desktop entry.
install_prefix=$(cd "$(dirname "$LUNAPA2002")/.." && pwd)
desktop_entry="$install_prefix/share/applications/io.github.lunapa2002.lunapa2002.desktop"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $startup_class ]] || fail "$desktop_entry has no StartupWMClass"
wm_class=$(xprop -id "$window" -notype WM_CLASS)
expect_equal "WM_CLASS" "${wm_class#*= }" "\"$startup_class\", \"$startup_class\""
# Japanese desktops show the entry's Japanese name, the one the window bears.
expect_equal "desktop entry's Name[ja]" "$(sed -n 's/^Name\[ja\]=//p' "$desktop_entry")" "$TITLE"
[[ $(net_wm_state) != *SKIP_TASKBAR* ]] || fail "the window keeps out of the taskbar: $(net_wm_state)"

# _NET_WM_ICON: width, height, then ARGB pixels row by row.
read -r -a icon < <(xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON |
  sed 's/^_NET_WM_ICON=//' | tr -d ',')
((${#icon[@]} >= 2)) || fail "the window has no _NET_WM_ICON"
expect_equal "icon size" "${icon[0]}x${icon[1]}" "32x32"
((${#icon[@]} >= 2 + 32 * 32)) || fail "the icon holds ${#icon[@]} values, fewer than 32 x 32 pixels"
for corner in 0 31 $((31 * 32)) $((32 * 32 - 1)); do
  alpha=$((icon[2 + corner] >> 24))
  expect_equal "alpha of the icon's corner pixel $corner" "$alpha" 0
done
{
  echo "# ImageMagick pixel enumeration: 32,32,255,srgba"
  for ((index = 0; index < 32 * 32; index++)); do
    pixel=${icon[2 + index]}
    printf '%d,%d: (%d,%d,%d,%d)\n' $((index % 32)) $((index / 32)) \
      $(((pixel >> 16) & 255)) $(((pixel >> 8) & 255)) $((pixel & 255)) $(((pixel >> 24) & 255))
  done
} >"$e2e_dir/window-icon.txt"
theme_icon="$install_prefix/share/icons/hicolor/32x32/apps/lunapa2002.png"
convert "txt:$e2e_dir/window-icon.txt" "$e2e_dir/window-icon.png"
differing=$(count_unlike "$e2e_dir/window-icon.png" "$theme_icon")
expect_equal "pixels of the window's icon unlike the installed theme icon" "$differing" 0

# Not resizable by dragging: the size steps are larger than the screen (or the
# minimum is the maximum), and a real drag of the frame's corner changes nothing.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
read -r desktop_width desktop_height < <(desktop_size)
increment=$(sed -n 's/.*resize increment: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
minimum=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
if [[ -n $increment ]] && read -r step_x step_y <<<"$increment" &&
  ((step_x > desktop_width && step_y > desktop_height)); then
  echo "ok: the size grows in steps of ${step_x}x${step_y}, beyond the ${desktop_width}x${desktop_height} screen"
elif [[ -n $minimum && $minimum == "$maximum" ]]; then
  echo "ok: the minimum size is the maximum size, $minimum"
else
  fail "the size hints allow resizing: $hints"
fi

frame_geometry
before="$frame_x,$frame_y ${frame_width}x$frame_height"
# Openbox's frame takes the drag on its last pixel (see desktop.sh for others).
drag_frame_corner -1
expect_client_size
frame_geometry
expect_equal "frame after dragging its corner" "$frame_x,$frame_y ${frame_width}x$frame_height" "$before"

# ... but it maximises, as the window manager's allowed actions say and do.
allowed=$(xprop -id "$window" -notype _NET_WM_ALLOWED_ACTIONS)
[[ $allowed == *_NET_WM_ACTION_MAXIMIZE_HORZ* && $allowed == *_NET_WM_ACTION_MAXIMIZE_VERT* ]] ||
  fail "the window manager does not offer to maximise the window: $allowed"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
poll "the window to be maximised" is_maximised
client_geometry
((client_width > CLIENT_WIDTH && client_height > CLIENT_HEIGHT)) ||
  fail "maximised, the client area is only ${client_width}x${client_height}"
echo "ok: maximised to ${client_width}x${client_height}"

# The window manager's close request, as a taskbar's Close sends it, ends the program.
wmctrl -i -c "$window"
wait_exit
