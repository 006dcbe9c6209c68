#!/bin/bash
# preview_follows_the_walk on native Wayland (weston): three photos renamed by
# keys with the preview open, the picture changing to the next photo after
# each Enter. weston gives every new window its keyboard, the preview too, and
# no client can take it back; the preview passes every key on to the window
# the person works in, so the walk goes on key for key.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/photos
mkdir "$dir" || fail "cannot make $dir"
convert -size 600x400 xc:red "$dir/a.jpg" || fail "convert"
convert -size 600x400 xc:lime "$dir/b.jpg" || fail "convert"
convert -size 600x400 xc:blue "$dir/c.jpg" || fail "convert"

# Whether weston's screen shows plenty of the colour $1.
shows()
{
    local count
    count=$(e2e_pixels_near "$WESTON_WINDOW" "$1" 8) || return 1
    ((count >= 5000))
}

main_or_preview_has_keyboard()
{
    e2e_wl_has_keyboard "$MAIN_WINDOW" || e2e_wl_has_keyboard "$PREVIEW"
}

e2e_start_display
e2e_start_weston
e2e_start_wayland_app

e2e_number_and_scan "$dir" "$WESTON_WINDOW"

e2e_keys F3
e2e_wl_wait_window 10 プレビュー || fail "no window titled 'プレビュー' within 10 s of F3"
PREVIEW=$FOUND_WINDOW
sleep 0.5
e2e_poll 5 shows red || fail "the preview does not show a.jpg"

colours=(lime blue red)
for round in 1 2 3; do
    e2e_wl_rename_selected "$round" trip
    e2e_poll 5 main_or_preview_has_keyboard || fail "rename $round: neither the main window nor the preview got the keyboard back"
    e2e_poll 5 shows "${colours[round - 1]}" || fail "rename $round: the preview does not show the next photo (${colours[round - 1]})"
done

e2e_keys Escape
e2e_poll 5 e2e_wl_window_gone "$MAIN_WINDOW" || fail "the main window is still shown 5 s after Escape"
e2e_expect_exit 5

e2e_expect_folder "$dir" $'01 trip.jpg\n02 trip.jpg\n03 trip.jpg'
echo "PASS $E2E_NAME"
