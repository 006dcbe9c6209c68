#!/bin/bash
# The walk with the preview open: three photos renamed by keys while the
# preview stands beside the main window. The preview never takes the
# activation, shows a photo whose EXIF orientation is 6 upright, and shows the
# next photo after each Enter.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/photos
mkdir "$dir" || fail "cannot make $dir"
# Stored lying on its side, left half red: upright, red is on top.
convert -size 600x400 xc:yellow -fill red -draw 'rectangle 0,0 299,399' "$dir/a.jpg" || fail "convert"
exiftool -q -overwrite_original -n -Orientation=6 "$dir/a.jpg" || fail "exiftool"
convert -size 600x400 xc:lime "$dir/b.jpg" || fail "convert"
convert -size 600x400 xc:blue "$dir/c.jpg" || fail "convert"

# The colour at a fraction of the preview's picture area, by its strongest channels.
preview_colour()
{
    local shot=$E2E_TMP/preview.png fraction=$1 w h x y pixel
    import -window "$PREVIEW" "$shot" 2> /dev/null || return 1
    read -r w h < <(identify -format '%w %h' "$shot")
    x=$((w / 2))
    # The picture area ends above the two lines of facts.
    y=$(awk -v h="$h" -v f="$fraction" 'BEGIN { printf "%d", (h - 60) * f }')
    pixel=$(convert "$shot" -format "%[fx:round(255*p{$x,$y}.r)] %[fx:round(255*p{$x,$y}.g)] %[fx:round(255*p{$x,$y}.b)]" info:)
    awk '{ r = $1 > 160; g = $2 > 160; b = $3 > 160
           if (r && g && !b) print "yellow"; else if (r && !g && !b) print "red";
           else if (!r && g && !b) print "green"; else if (!r && !g && b) print "blue"; else print "other" }' <<< "$pixel"
}

preview_shows()
{
    [[ $(preview_colour "$1") == "$2" ]]
}

# $1 names the moment; the photo on show must be upright a.jpg (tall: red
# above yellow) or a wide one of one colour, seen near the middle.
expect_preview()
{
    local when=$1 top=$2 bottom=$3 above=0.3 below=0.7
    [[ $top == "$bottom" ]] && above=0.45 below=0.55
    e2e_poll 5 preview_shows $above "$top" || fail "$when: the preview's upper half is $(preview_colour $above), not $top"
    e2e_poll 5 preview_shows $below "$bottom" || fail "$when: the preview's lower half is $(preview_colour $below), not $bottom"
}

e2e_start_session
e2e_start_app
e2e_number_and_scan "$dir"

e2e_keys F3
e2e_wait_window 10 プレビュー || fail "no window titled 'プレビュー' within 10 s of F3"
PREVIEW=$FOUND_WINDOW
sleep 0.5
e2e_is_active "$MAIN_WINDOW" || fail "the main window lost the activation when the preview opened"
read -r mx my mw mh < <(e2e_geometry "$MAIN_WINDOW")
read -r px py pw ph < <(e2e_geometry "$PREVIEW")
((px >= mx + mw || px + pw <= mx || py >= my + mh)) || fail "the preview ($px,$py ${pw}x$ph) covers the main window ($mx,$my ${mw}x$mh)"
expect_preview "opened on a.jpg (EXIF orientation 6)" red yellow

expected=(green blue red)
for round in 1 2 3; do
    e2e_rename_selected "$round" trip
    e2e_is_active "$PREVIEW" && fail "rename $round: the preview took the activation"
    colour=${expected[round - 1]}
    if [[ $colour == red ]]; then
        expect_preview "after rename $round, back at the first photo" red yellow
    else
        expect_preview "after rename $round" "$colour" "$colour"
    fi
done
e2e_screenshot "$E2E_TMP/walk.png"

e2e_keys Escape
e2e_expect_exit 5

e2e_expect_folder "$dir" $'01 trip.jpg\n02 trip.jpg\n03 trip.jpg'
echo "PASS $E2E_NAME"
