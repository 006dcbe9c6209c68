#!/bin/bash
# Takes the README's pictures of the preview from the real program under Xvfb
# with jwm: the main window and the rename dialog over it, each with its
# preview pane, at 100% (docs/preview-100-percent.png, a 1920 x 1080 screen) and at
# 200% (docs/preview-200-percent.png, 3840 x 2160 at Xft.dpi 192).
#   tools/preview-screenshots.sh [build folder]      (default: build)
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
dpi=${2:-}
if [[ -z $dpi ]]; then
    "$0" "$build" 96 && "$0" "$build" 192
    exit
fi
source "$top/tests/e2e/lib.sh" "$build/app/sorabun" "$build"

dir=$E2E_TMP/photos
mkdir "$dir" || fail "cannot make $dir"
# A photo-like picture: a sky, a sea and a sun, 4000 x 3000.
convert -size 4000x1800 gradient:'#4a90d9'-'#cfe6f7' \( -size 4000x1200 gradient:'#1f5f8b'-'#0b2f4a' \) -append \
    -fill '#ffd25a' -draw 'circle 2800,1300 2800,1050' -quality 90 "$dir/IMG_0001.JPG" || fail "convert"
exiftool -q -overwrite_original '-DateTimeOriginal=2024:08:03 18:42:15' "$dir/IMG_0001.JPG" || fail "exiftool"
convert -size 3000x4000 gradient:'#f7c59f'-'#2a324b' -fill '#efefd0' -draw 'circle 1500,1500 1500,1200' \
    -quality 90 "$dir/IMG_0002.JPG" || fail "convert"
e2e_write "$dir/メモ.txt" $'花火大会のメモ\n集合: 18時 駅前\n持ち物: うちわ、レジャーシート'

if ((dpi == 96)); then
    E2E_SCREEN=1920x1080
else
    E2E_SCREEN=3840x2160
fi
e2e_start_session
e2e_set_dpi "$dpi"
e2e_start_app
e2e_number_and_scan "$dir"
e2e_keys F3
e2e_keys Return
e2e_wait_window 10 リネームするぞっ！ "$MAIN_WINDOW" || fail "no rename dialog"
dialog=$FOUND_WINDOW
e2e_poll 5 e2e_is_active "$dialog" || fail "the rename dialog is not active"
e2e_type "夕日の海"
# The photo's sun in the rename dialog's pane, once it shows the picture.
sun_shown()
{
    local count
    count=$(e2e_pixels_near "$1" '#ffd25a' 6) || return 1
    ((count >= 400 * dpi / 96))
}
e2e_poll 30 sun_shown "$dialog" || fail "the rename dialog's pane shows no photo"

out=$top/docs/preview-$((dpi * 100 / 96))-percent.png
e2e_shoot_together "$out" "$MAIN_WINDOW" "$dialog"
e2e_keys Escape
e2e_poll 5 e2e_window_gone "$dialog" || fail "the rename dialog did not close"
e2e_keys Escape
e2e_expect_exit 5
