#!/bin/bash
# A 2560 x 1600 screen at 200% (Xft.dpi 192, as GNOME and KDE set it on X11):
# the main window opens at twice its 96-dpi size (675 x 558), centred and
# whole with its title bar, the rename dialog centred over it, and a file is
# renamed by keys there as anywhere.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/写真
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/IMG_0001.JPG" 1

E2E_SCREEN=2560x1600
e2e_start_session
e2e_set_dpi 192
e2e_start_app

screen_w=2560 screen_h=1600
read -r x y w h <<< "$(e2e_geometry "$MAIN_WINDOW")"
[[ -n ${h:-} ]] || fail "no geometry for the main window"
# Twice 675 x 558, give or take the rounding of a font measured at its scale.
((w >= 1340 && w <= 1360 && h >= 1106 && h <= 1126)) ||
    fail "the main window is ${w}x${h}, not about twice 675x558 (1350x1116)"
xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q FULLSCREEN && fail "the window manager shows the main window full-screen"

frame=$(e2e_frame_of "$MAIN_WINDOW")
[[ -n $frame ]] || fail "the main window has no frame"
read -r fx fy fw fh <<< "$(e2e_geometry "$frame")"
((fx >= 0 && fy >= 0 && fx + fw <= screen_w && fy + fh <= screen_h)) ||
    fail "the main window's frame ${fw}x${fh} at $fx,$fy is not whole on the ${screen_w}x${screen_h} screen"
# Centred to within half the frame's own title bar, which nobody knows before it is shown.
dx=$((fx + fw / 2 - screen_w / 2)) dy=$((fy + fh / 2 - screen_h / 2))
((dx >= -16 && dx <= 16 && dy >= -16 && dy <= 16)) ||
    fail "the main window's frame is off the screen's centre by $dx, $dy"

e2e_number_and_scan "$dir"
e2e_open_rename_dialog 1
dialog_frame=$(e2e_frame_of "$RENAME_DIALOG")
read -r gx gy gw gh <<< "$(e2e_geometry "$dialog_frame")"
dx=$((gx + gw / 2 - (fx + fw / 2))) dy=$((gy + gh / 2 - (fy + fh / 2)))
((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) ||
    fail "the rename dialog (${gw}x${gh} at $gx,$gy) is off the main window's centre by $dx, $dy"
e2e_type summer
e2e_confirm_rename 1
e2e_keys Escape
e2e_expect_exit 5

actual=$(e2e_list_dir "$dir")
[[ $actual == "01 summer.JPG" ]] || fail "the folder holds [${actual//$'\n'/, }], not [01 summer.JPG]"
echo "PASS $E2E_NAME"
