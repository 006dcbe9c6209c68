#!/bin/bash
# Photos copied in an order unlike the one they were taken in: ordered by the
# shooting time in their EXIF from the View menu, numbered by the keyboard
# walk (01 is the earliest shot), then two Ctrl+Z give the last two files
# their old names back. The photos are made here, their EXIF written by
# exiftool.
source "$(dirname "$0")/lib.sh" "$@"

command -v exiftool > /dev/null || fail "exiftool is missing (libimage-exiftool-perl)"
command -v convert > /dev/null || fail "convert is missing (imagemagick)"

dir=$E2E_TMP/スマホから
mkdir "$dir" || fail "cannot make $dir"
# By name: a, b, c. Shot: c (first), a, b. Last written: the other way round,
# so the time sort would give b, a, c.
declare -A shot=([a]="2024:05:01 10:00:00" [b]="2024:05:01 11:00:00" [c]="2024:05:01 09:00:00")
declare -A written=([a]="2026-07-02 10:00:00" [b]="2026-07-01 10:00:00" [c]="2026-07-03 10:00:00")
declare -A sum
for name in a b c; do
    convert -size 16x16 xc:white "$dir/$name.jpg" || fail "convert could not make $name.jpg"
    exiftool -q -overwrite_original "-DateTimeOriginal=${shot[$name]}" "-ImageDescription=$name" "$dir/$name.jpg" ||
        fail "exiftool could not write the EXIF of $name.jpg"
    touch -d "${written[$name]}" "$dir/$name.jpg"
    sum[$name]=$(md5sum < "$dir/$name.jpg")
done

e2e_start_session
e2e_start_app

e2e_number_and_scan "$dir"
e2e_keys alt+v s
# The walk starts at once: the list keeps the focus with the earliest shot
# selected, which the numbers below show.
e2e_poll 5 e2e_has_selection "$MAIN_WINDOW" || fail "no entry selected after the shooting-time order"

for round in 1 2 3; do
    e2e_rename_selected "$round" photo
done
e2e_expect_folder "$dir" $'01 photo.jpg\n02 photo.jpg\n03 photo.jpg'
for pair in 01:c 02:a 03:b; do
    [[ $(md5sum < "$dir/${pair%%:*} photo.jpg") == "${sum[${pair#*:}]}" ]] ||
        fail "'${pair%%:*} photo.jpg' is not ${pair#*:}.jpg: the numbers do not follow the shooting times"
done

e2e_keys ctrl+z
e2e_keys ctrl+z
undone() { [[ $(e2e_list_dir "$dir") == $'01 photo.jpg\na.jpg\nb.jpg' ]]; }
e2e_poll 5 undone || fail "two Ctrl+Z left [$(e2e_list_dir "$dir" | tr '\n' ' ')], not 01 photo.jpg, a.jpg, b.jpg"
[[ $(md5sum < "$dir/a.jpg") == "${sum[a]}" && $(md5sum < "$dir/b.jpg") == "${sum[b]}" ]] ||
    fail "a.jpg and b.jpg do not hold their own photos after undo"
e2e_screenshot "$E2E_LOG_DIR/undone.png"

e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
