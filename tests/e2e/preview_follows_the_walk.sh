#!/bin/bash
# The walk through ten photos with the preview on (F3): each rename dialog
# shows the photo it renames beside the name, its own and no other (the
# first, stored with EXIF orientation 6, upright), the keyboard never leaves
# the walk, and the main window and every rename dialog lie whole on the
# screen.
source "$(dirname "$0")/lib.sh" "$@"
# Ten renames with a look at each: about 30 s.
APP_TIME_LIMIT=100

dir=$E2E_TMP/photos
e2e_make_preview_photos "$dir"
read -r SCREEN_W SCREEN_H <<< "${E2E_SCREEN/x/ }"

# Window $1, with its frame, lies whole on the screen; $2 names it.
expect_on_screen()
{
    local frame x y w h
    frame=$(e2e_frame_of "$1")
    read -r x y w h <<< "$(e2e_geometry "${frame:-$1}")"
    [[ -n $w ]] || fail "$2: no geometry"
    ((x >= 0 && y >= 0 && x + w <= SCREEN_W && y + h <= SCREEN_H)) ||
        fail "$2 ($x,$y ${w}x$h) reaches past the ${SCREEN_W}x$SCREEN_H screen"
}

SHOT=$E2E_TMP/dialog.png

# The rename dialog's picture shows plenty of colour $1 and little of $2, the
# previous photo's.
dialog_shows()
{
    local own other
    import -window "$RENAME_DIALOG" "$SHOT" 2> /dev/null || return 1
    own=$(e2e_shot_pixels_near "$SHOT" "" "$1") || return 1
    other=$(e2e_shot_pixels_near "$SHOT" "" "$2") || return 1
    ((own >= 5000 && other < 200))
}

# The first photo upright: more red than yellow in the upper half of the
# dialog's picture, more yellow than red in the lower half.
dialog_shows_upright()
{
    local w h upper lower red_up yellow_up red_down yellow_down
    import -window "$RENAME_DIALOG" "$SHOT" 2> /dev/null || return 1
    read -r w h < <(identify -format '%w %h' "$SHOT")
    upper="${w}x$((h / 2))+0+0"
    lower="${w}x$((h / 2))+0+$((h / 2))"
    red_up=$(e2e_shot_pixels_near "$SHOT" "$upper" red)
    yellow_up=$(e2e_shot_pixels_near "$SHOT" "$upper" yellow)
    red_down=$(e2e_shot_pixels_near "$SHOT" "$lower" red)
    yellow_down=$(e2e_shot_pixels_near "$SHOT" "$lower" yellow)
    ((red_up >= 2000 && red_up > 4 * yellow_up && yellow_down >= 2000 && yellow_down > 4 * red_down))
}

e2e_start_session
e2e_start_app
e2e_number_and_scan "$dir"
expect_on_screen "$MAIN_WINDOW" "the main window"

e2e_keys F3
e2e_is_active "$MAIN_WINDOW" || fail "the main window lost the activation to F3"
expect_on_screen "$MAIN_WINDOW" "the main window with its pane"

previous=red
for round in $(seq 10); do
    e2e_open_rename_dialog "$round"
    expect_on_screen "$RENAME_DIALOG" "rename dialog $round"
    if ((round == 1)); then
        e2e_poll 5 dialog_shows_upright || fail "rename 1: the dialog does not show a.jpg upright (red above yellow)"
        e2e_shoot_together "$E2E_TMP/first.png" "$MAIN_WINDOW" "$RENAME_DIALOG" > /dev/null
    else
        colour=${PHOTO_COLOURS[round - 2]}
        e2e_poll 5 dialog_shows "$colour" "$previous" ||
            fail "rename $round: the dialog does not show its own photo ($colour) alone"
        previous=$colour
    fi
    e2e_type trip
    e2e_confirm_rename "$round"
    e2e_has_input_focus "$MAIN_WINDOW" || fail "rename $round: the keyboard did not come back to the main window"
done

e2e_keys Escape
e2e_expect_exit 5

e2e_expect_folder "$dir" "$(for i in $(seq -w 10); do echo "$i trip.jpg"; done)"
echo "PASS $E2E_NAME"
