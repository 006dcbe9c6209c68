#!/bin/bash
# Closing the program while one of its files is still being read ends it at
# once. The preview reads a photo on a file system whose reads take 30 s to
# answer, as a failing card or a hung network share can; Escape then closes
# the window, and the process must be gone within seconds, not once the read
# returns.
source "$(dirname "$0")/lib.sh" "$@"

# ctest counts this status as skipped.
skip()
{
    echo "SKIP $E2E_NAME: $*"
    exit 77
}
[[ -r /dev/fuse && -w /dev/fuse ]] || skip "no usable /dev/fuse here, so no slow file system can be mounted"
/usr/bin/python3 -c 'import fusepy' 2> /dev/null || /usr/bin/python3 -c 'import fuse' 2> /dev/null ||
    skip "python3-fusepy is not installed"

src=$E2E_TMP/photos
card=$E2E_TMP/card
mkdir "$src" "$card" || fail "cannot make $src and $card"
convert -size 640x480 xc:red "$src/slow.png" || fail "convert could not make slow.png"

FS_LOG=$E2E_LOG_DIR/slow_fs.log
/usr/bin/python3 "$(dirname "$0")/slow_fs.py" "$src" "$card" 30 > "$FS_LOG" 2>&1 < /dev/null &
FS_PID=$!
e2e_remember_pid "$FS_PID"
# Unmounted before lib.sh's own teardown removes the temporary folder; lazily,
# as a read may still be waiting in it.
unmount_card()
{
    fusermount3 -uz "$card" 2> /dev/null || fusermount -uz "$card" 2> /dev/null || umount -l "$card" 2> /dev/null
    kill -KILL "$FS_PID" 2> /dev/null
    wait "$FS_PID" 2> /dev/null
}
trap 'unmount_card; e2e_stop' EXIT
card_mounted() { [[ -e $card/slow.png ]]; }
e2e_poll 10 card_mounted || fail "the slow file system did not come up within 10 s (see $FS_LOG)"

e2e_start_session
E2E_APP_COMMAND=("$SORABUN" "$card")
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row within 10 s of the window"

e2e_keys F3
reading() { grep -q '^read /slow.png' "$FS_LOG"; }
e2e_poll 10 reading || fail "the preview did not start reading slow.png within 10 s"

e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
