#!/bin/bash
# Cancelling the shooting-time order gives the window back at once, while a
# photo is still being read. The photos are on a file system whose reads take
# 20 s to answer, as a failing card or a hung network share can; Escape in
# the progress window ends the order, and a second Escape then closes the
# main window within seconds, not once the reads return.
source "$(dirname "$0")/lib.sh" "$@"

src=$E2E_TMP/photos
card=$E2E_TMP/card
mkdir "$src" "$card" || fail "cannot make $src and $card"
for name in a b c d; do
    convert -size 64x48 xc:blue "$src/$name.jpg" || fail "convert could not make $name.jpg"
done
e2e_mount_slow_folder "$src" "$card" 20

e2e_start_session
E2E_APP_COMMAND=("$SORABUN" "$card")
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row within 10 s of the window"

e2e_keys alt+v s
e2e_wait_window 10 "撮影日時順に並べ替え" "$MAIN_WINDOW" || fail "no progress window within 10 s of the order"
PROGRESS_WINDOW=$FOUND_WINDOW
e2e_poll 10 e2e_slow_read_began / || fail "the order did not start reading a photo within 10 s"

e2e_keys Escape
e2e_poll 3 e2e_window_gone "$PROGRESS_WINDOW" || fail "the progress window stayed 3 s after Escape"
e2e_poll 3 e2e_is_active "$MAIN_WINDOW" || fail "the main window was not active again 3 s after Escape"
e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
