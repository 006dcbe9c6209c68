#!/bin/bash
# Closing the program while one of its files is still being read ends it at
# once. The preview reads a photo on a file system whose reads take 30 s to
# answer, as a failing card or a hung network share can; Escape then closes
# the window, and the process must be gone within seconds, not once the read
# returns.
source "$(dirname "$0")/lib.sh" "$@"

src=$E2E_TMP/photos
card=$E2E_TMP/card
mkdir "$src" "$card" || fail "cannot make $src and $card"
convert -size 640x480 xc:red "$src/slow.png" || fail "convert could not make slow.png"
e2e_mount_slow_folder "$src" "$card" 30

e2e_start_session
E2E_APP_COMMAND=("$SORABUN" "$card")
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row within 10 s of the window"

e2e_keys F3
e2e_poll 10 e2e_slow_read_began /slow.png || fail "the preview did not start reading slow.png within 10 s"

e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
