#!/bin/bash
# Takes the README's pictures from the real program under Xvfb with jwm:
#   tools/screenshots.sh [build folder]      (default: build)
# Writes docs/main-window.png, docs/rename-dialog.png, docs/about-box.png and
# docs/file-open-dialog.png, docs/look-alike-names.png (a folder of names
# that would pass for others, listed) and docs/companions.png (a camera
# folder with a photo's companions grouped) at 100%, then docs/scaled-150-percent.png and
# docs/scaled-200-percent.png: the main window with the rename dialog over it
# on a 2560 x 1600 screen at Xft.dpi 144 and 192.
# Run it again whenever a window changes.
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
# The second argument, for the script's own runs: the dpi of a scaled picture.
dpi=${2:-}
source "$top/tests/e2e/lib.sh" "$build/app/sorabun" "$build"

shoot()
{
    # The window with its frame: jwm's frame is the parent of the client window.
    local frame
    frame=$(xwininfo -children -id "$1" 2> /dev/null | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    import -window "${frame:-$1}" "$2" 2> /dev/null || fail "could not take $2"
    echo "wrote $2"
}

dir=$E2E_TMP/2026夏休み
mkdir "$dir" || fail "cannot make $dir"
for name in IMG_0001.JPG IMG_0002.JPG IMG_0003.JPG 花火大会.jpg 海辺の夕日.jpg 旅程表.xlsx メモ.txt; do
    e2e_write "$dir/$name" "$name"
done

if [[ -n $dpi ]]; then
    E2E_SCREEN=2560x1600
    e2e_start_session
    e2e_set_dpi "$dpi"
    e2e_start_app
    e2e_number_and_scan "$dir"
    e2e_keys Down Return
    e2e_wait_window 10 リネームするぞっ！ "$MAIN_WINDOW" || fail "no rename dialog"
    dialog=$FOUND_WINDOW
    e2e_poll 5 e2e_is_active "$dialog" || fail "the rename dialog is not active"
    e2e_type "夏の思い出"
    sleep 0.3
    e2e_shoot_together "$top/docs/scaled-$((dpi * 100 / 96))-percent.png" "$MAIN_WINDOW" "$dialog"
    e2e_keys Escape
    e2e_poll 5 e2e_window_gone "$dialog" || fail "the rename dialog did not close"
    e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "the main window is not active again"
    e2e_keys Escape
    e2e_expect_exit 5
    exit 0
fi

e2e_start_session
e2e_start_app

e2e_keys Tab space             # 自動連番 on
e2e_keys Tab Tab Tab Tab       # to the directory field
e2e_type "$dir"
e2e_keys Tab space
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row after the scan"
e2e_keys Down
shoot "$MAIN_WINDOW" "$top/docs/main-window.png"

title=リネームするぞっ！
e2e_keys Return
e2e_wait_window 10 "$title" "$MAIN_WINDOW" || fail "no rename dialog"
dialog=$FOUND_WINDOW
e2e_poll 5 e2e_is_active "$dialog" || fail "the rename dialog is not active"
e2e_type "夏の思い出"
sleep 0.3
shoot "$dialog" "$top/docs/rename-dialog.png"
e2e_keys Escape
e2e_poll 5 e2e_window_gone "$dialog" || fail "the rename dialog did not close"
e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "the main window is not active again"

e2e_keys alt+h v
e2e_wait_window 10 "ﾊﾞｰｼﾞｮﾝ情報 Sorabun" "$MAIN_WINDOW" || fail "no About box"
about=$FOUND_WINDOW
sleep 0.3
shoot "$about" "$top/docs/about-box.png"
e2e_keys Return
e2e_poll 5 e2e_window_gone "$about" || fail "the About box did not close"

e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "the main window is not active after the About box"
e2e_keys alt+f a
e2e_wait_window 10 "ファイルを選択" "$MAIN_WINDOW" || fail "no file-open dialog"
picker=$FOUND_WINDOW
sleep 0.5
shoot "$picker" "$top/docs/file-open-dialog.png"
e2e_keys Escape
e2e_poll 5 e2e_window_gone "$picker" || fail "the file-open dialog did not close"

e2e_keys Escape
e2e_expect_exit 5

# Names that would pass for others, listed: the first rows and, below, the last.
looks=$E2E_TMP/look-alike
mkdir "$looks" || fail "cannot make $looks"
for name in $'photo\u202Egpj.exe' photoexe.jpg $'a\u200Bb.txt' ab.txt $'\u2067abc\u2069.txt' abc.txt \
    $'a\tb.txt' $'a\nb.txt' $'a\uFFFDb.txt' $'x\u2028evil.txt' $'a\u0085b.txt' $'\uFEFFabc.txt' \
    $'\u05E9\u05DC\u05D5\u05DD 2.txt' $'2 \u05E9\u05DC\u05D5\u05DD.txt' $'\xC5\xEC\xB5\xFE.txt' $'\xE9t\xE9.txt' \
    $'\u304C.txt' $'\u304B\u3099.txt' ソフト.txt $'\xA5\xBD\xA5\xD5\xA5\xC8.txt' $'\x83\x5C\x83\x74\x83\x67.txt' \
    end 'end ' '   ' '    '; do
    e2e_write "$looks/$name" x
done
e2e_start_app
e2e_keys Tab Tab Tab Tab Tab   # to the directory field
e2e_type "$looks"
e2e_keys Tab space
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row after the scan"
shoot "$MAIN_WINDOW" "$E2E_TMP/first-rows.png"
e2e_keys End
sleep 0.3
shoot "$MAIN_WINDOW" "$E2E_TMP/last-rows.png"
convert "$E2E_TMP/first-rows.png" "$E2E_TMP/last-rows.png" -append "$top/docs/look-alike-names.png" ||
    fail "could not join the look-alike pictures"
echo "wrote $top/docs/look-alike-names.png"
e2e_keys Escape
e2e_expect_exit 5

# A camera folder with 関連ファイルも一緒に変更 on: one entry per photo, the
# count of its companions beside it.
camera=$E2E_TMP/DCIM
mkdir "$camera" || fail "cannot make $camera"
for name in IMG_0001.CR2 IMG_0001.JPG IMG_0001.CR2.xmp IMG_0002.CR2 IMG_0002.JPG IMG_0003.HEIC IMG_0003.AAE \
    MVI_0004.MP4 MVI_0004.THM メモ.txt; do
    e2e_write "$camera/$name" "$name"
done
e2e_start_app
e2e_keys alt+v g
e2e_keys Tab Tab Tab Tab Tab   # to the directory field
e2e_type "$camera"
e2e_keys Tab space
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row after the scan"
sleep 0.3
shoot "$MAIN_WINDOW" "$top/docs/companions.png"
e2e_keys Escape
e2e_expect_exit 5

for scaled in 144 192; do
    bash "$0" "$build" "$scaled" || exit 1
done
