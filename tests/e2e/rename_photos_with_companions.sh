#!/bin/bash
# A camera folder walked with 関連ファイルも一緒に変更 on: each photo is one
# entry, and one Enter renames its RAW, JPEG and sidecar together (a video
# with its thumbnail likewise); Ctrl+Z gives a whole photo its names back.
# Turned off, the same folder is walked file by file again.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/カメラ
mkdir "$dir" || fail "cannot make $dir"
for name in IMG_0001.CR2 IMG_0001.JPG IMG_0001.CR2.xmp MVI_0002.MP4 MVI_0002.THM; do
    e2e_write "$dir/$name" "$name"
done
camera=$'IMG_0001.CR2\nIMG_0001.CR2.xmp\nIMG_0001.JPG\nMVI_0002.MP4\nMVI_0002.THM'

e2e_start_session
e2e_start_app

e2e_keys alt+v g
e2e_number_and_scan "$dir"
e2e_rename_selected 1 夏
e2e_rename_selected 2 夏

# The list's order is the folder's: either photo may have come first.
if [[ -f "$dir/01 夏.CR2" ]]; then still=01 video=02; else still=02 video=01; fi
e2e_expect_folder "$dir" "$(printf '%s\n' "$still 夏.CR2" "$still 夏.CR2.xmp" "$still 夏.JPG" "$video 夏.MP4" "$video 夏.THM" | LC_ALL=C sort)"
for pair in "$still 夏.CR2:IMG_0001.CR2" "$still 夏.JPG:IMG_0001.JPG" "$still 夏.CR2.xmp:IMG_0001.CR2.xmp" \
            "$video 夏.MP4:MVI_0002.MP4" "$video 夏.THM:MVI_0002.THM"; do
    [[ $(< "$dir/${pair%%:*}") == "${pair#*:}" ]] || fail "'${pair%%:*}' does not hold ${pair#*:}"
done
e2e_screenshot "$E2E_LOG_DIR/renamed.png"

e2e_keys ctrl+z
e2e_keys ctrl+z
restored() { [[ $(e2e_list_dir "$dir") == "$camera" ]]; }
e2e_poll 5 restored || fail "two Ctrl+Z left [$(e2e_list_dir "$dir" | tr '\n' ' ')], not the camera's names"

# Off: every file is an entry of its own again, and Enter renames one file.
e2e_keys alt+v g
e2e_keys Home
e2e_rename_selected 3 一枚
renamed=$(e2e_list_dir "$dir" | grep -c 一枚)
[[ $renamed == 1 && $(e2e_list_dir "$dir" | wc -l) == 5 ]] ||
    fail "with the mode off one Enter left [$(e2e_list_dir "$dir" | tr '\n' ' ')], not one file renamed"

e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
