#!/bin/bash
# preview_follows_the_walk on native Wayland (weston): ten photos renamed by
# keys with the preview on. Each rename dialog shows its own photo and no
# other's, the first upright, and the keyboard goes from the main window to
# each dialog and back, never elsewhere.
source "$(dirname "$0")/lib.sh" "$@"
# Ten renames with a look at each: about 30 s.
APP_TIME_LIMIT=100

dir=$E2E_TMP/photos
e2e_make_preview_photos "$dir"
SHOT=$E2E_TMP/weston.png

# weston's screen shows plenty of colour $1 and little of $2, the previous photo's.
shows()
{
    local own other
    import -window "$WESTON_WINDOW" "$SHOT" 2> /dev/null || return 1
    own=$(e2e_shot_pixels_near "$SHOT" "" "$1") || return 1
    other=$(e2e_shot_pixels_near "$SHOT" "" "$2") || return 1
    ((own >= 5000 && other < 200))
}

# a.jpg upright: the red pixels' middle lies above the yellow ones'.
shows_upright()
{
    local red_y yellow_y
    import -window "$WESTON_WINDOW" "$SHOT" 2> /dev/null || return 1
    red_y=$(convert "$SHOT" -fuzz 8% -fill black +opaque red -fill white -opaque red -format '%@' info: | sed 's/.*+//')
    yellow_y=$(convert "$SHOT" -fuzz 8% -fill black +opaque yellow -fill white -opaque yellow -format '%@' info: | sed 's/.*+//')
    [[ -n $red_y && -n $yellow_y ]] && ((red_y < yellow_y))
}

e2e_start_display
e2e_start_weston
e2e_start_wayland_app

e2e_number_and_scan "$dir" "$WESTON_WINDOW"
e2e_keys F3
e2e_poll 5 e2e_wl_has_keyboard "$MAIN_WINDOW" || fail "the main window lost the keyboard to F3"

previous=red
for round in $(seq 10); do
    e2e_keys Return
    e2e_wl_wait_window 10 リネームするぞっ！ || fail "rename $round: no rename dialog within 10 s of Enter"
    dialog=$FOUND_WINDOW
    e2e_poll 5 e2e_wl_has_keyboard "$dialog" || fail "rename $round: the rename dialog has no keyboard"
    if ((round == 1)); then
        e2e_poll 5 shows_upright || fail "rename 1: a.jpg is not shown upright (red above yellow)"
    else
        colour=${PHOTO_COLOURS[round - 2]}
        e2e_poll 5 shows "$colour" "$previous" || fail "rename $round: the dialog does not show its own photo ($colour) alone"
        previous=$colour
    fi
    e2e_type trip
    e2e_keys Return
    e2e_poll 5 e2e_wl_window_gone "$dialog" || fail "rename $round: the rename dialog is still shown 5 s after Enter"
    e2e_poll 5 e2e_wl_has_keyboard "$MAIN_WINDOW" || fail "rename $round: the keyboard did not come back to the main window"
done

e2e_keys Escape
e2e_poll 5 e2e_wl_window_gone "$MAIN_WINDOW" || fail "the main window is still shown 5 s after Escape"
e2e_expect_exit 5

e2e_expect_folder "$dir" "$(for i in $(seq -w 10); do echo "$i trip.jpg"; done)"
echo "PASS $E2E_NAME"
