#!/bin/bash
# drop_from_a_drag_source on native Wayland (weston): a folder dragged from
# another Wayland program (the small Qt drag source) onto the main window is
# listed with its first file selected, taken as a copy. Once the main window
# has the keyboard (on weston, after a click on its title bar, which leaves the
# list's focus and selection alone), Enter, a name and Enter rename the first
# file, as after a drop on X11.
source "$(dirname "$0")/lib.sh" "$@"

SOURCE=$BUILD_DIR/tests/e2e/drag_source
[[ -x $SOURCE ]] || fail "no drag source at $SOURCE"

dir=$E2E_TMP/photos
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/夏1.jpg" 1
e2e_write "$dir/夏2.jpg" 2

e2e_start_display
e2e_start_weston
e2e_start_wayland_app

"$SOURCE" "file://$dir" > "$E2E_LOG_DIR/drag_source.log" 2>&1 &
e2e_remember_pid $!
e2e_wl_wait_window 10 "drag source" || fail "no drag source window on weston within 10 s"
source_surface=$FOUND_WINDOW

# Where weston shows the top-level window titled $1, on the X screen: "x1 y1
# x2 y2" of its opaque part, which is the window with the title bar Qt draws.
read -r weston_x weston_y _ _ <<< "$(e2e_geometry "$WESTON_WINDOW")"
wl_box()
{
    e2e_wl_scene | grep -F -A3 "top-level window '$1' of " | sed -n 's/.*\[opaque: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\([0-9]*\), \([0-9]*\))\].*/\1 \2 \3 \4/p' |
        head -n1 | awk -v x="$weston_x" -v y="$weston_y" '{ print $1 + x, $2 + y, $3 + x, $4 + y }'
}
read -r sx1 sy1 sx2 sy2 <<< "$(wl_box "drag source")"
read -r mx1 my1 mx2 my2 <<< "$(wl_box Sorabun)"
[[ -n $sx2 && -n $mx2 ]] || fail "weston's scene graph gave no place for the windows"
# Inside the drag source but outside the main window, wherever weston put them.
from_x=$(((sx1 + sx2) / 2)) from_y=$((sy2 - 20))
((from_x >= mx1 && from_x <= mx2 && from_y >= my1 && from_y <= my2)) && from_x=$((sx1 + 10))
to_x=$(((mx1 + mx2) / 2)) to_y=$(((my1 + my2) / 2))

# weston follows the X pointer once it has entered weston's X window: move
# it out and in until weston's cursor is where the X pointer is (the cursor's
# picture starts a few pixels above and left of the point).
read -r _ _ weston_w weston_h <<< "$(e2e_geometry "$WESTON_WINDOW")"
weston_follows()
{
    local x y
    xdotool mousemove $((weston_x + weston_w + 20)) $((weston_y + weston_h + 20))
    sleep 0.1
    xdotool mousemove "$from_x" "$from_y"
    sleep 0.1
    xdotool mousemove $((from_x + 1)) "$from_y"
    sleep 0.2
    read -r x y <<< "$(e2e_wl_scene | grep -A1 'role wl_pointer-cursor' | sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2/p')"
    [[ -n $y ]] && ((x + weston_x <= from_x + 1 && x + weston_x >= from_x - 32 && y + weston_y <= from_y && y + weston_y >= from_y - 32))
}
e2e_poll 10 weston_follows || fail "weston's pointer does not follow the X pointer"
xdotool mousedown 1
sleep 0.3
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) $((from_y + (to_y - from_y) * step / 10))
    sleep 0.1
done
sleep 0.5
xdotool mouseup 1

drag_ended() { grep -q "^drop action:" "$E2E_LOG_DIR/drag_source.log"; }
e2e_poll 5 drag_ended || fail "the drag source did not see its drag end"
grep -qx "drop action: copy" "$E2E_LOG_DIR/drag_source.log" \
    || fail "the drag source reports '$(cat "$E2E_LOG_DIR/drag_source.log")', not a copy"
e2e_poll 10 e2e_has_selection "$WESTON_WINDOW" || fail "no selected row within 10 s of the drop"

# weston 10 offers no xdg-activation, so no client can take the keyboard,
# and after a drag it gives it to nobody: the person clicks the title bar.
if ! e2e_poll 1 e2e_wl_has_keyboard "$MAIN_WINDOW"; then
    xdotool mousemove "$to_x" $((my1 + 12)) click 1
    e2e_poll 5 e2e_wl_has_keyboard "$MAIN_WINDOW" || fail "a click on the title bar did not give the main window the keyboard"
fi

e2e_wl_rename_selected drop first
e2e_expect_folder "$dir" $'first.jpg\n夏2.jpg'
[[ $(< "$dir/first.jpg") == 1 ]] || fail "the renamed file is not 夏1.jpg"
e2e_wl_window_gone "$source_surface" && fail "the drag source went away"
echo "PASS $E2E_NAME"
