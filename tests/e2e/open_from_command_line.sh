#!/bin/bash
# sorabun FOLDER, as a file manager's "Open With" starts it: once the window is
# up the folder is listed and its first file selected with the focus on the
# list, so Enter, a name and Enter rename that file. Then sorabun FILE FILE,
# relative to the current folder: only those two are listed.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/写真
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/a.jpg" a
e2e_write "$dir/b.jpg" b
e2e_write "$dir/c.jpg" c

e2e_start_session

E2E_APP_COMMAND=("$SORABUN" "$dir")
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "folder: no selected row within 10 s of the window"
e2e_rename_selected folder first
e2e_keys Escape
e2e_expect_exit 5
e2e_expect_folder "$dir" $'b.jpg\nc.jpg\nfirst.jpg'
[[ $(< "$dir/first.jpg") == a ]] || fail "folder: the renamed file is not a.jpg"

cd "$dir" || fail "cannot enter $dir"
E2E_APP_COMMAND=("$SORABUN" c.jpg first.jpg)
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "files: no selected row within 10 s of the window"
e2e_rename_selected "files 1" one
e2e_rename_selected "files 2" two
e2e_keys Escape
e2e_expect_exit 5
# The list held c.jpg and first.jpg only; b.jpg was not given.
e2e_expect_folder "$dir" $'b.jpg\none.jpg\ntwo.jpg'
[[ $(< "$dir/one.jpg") == c && $(< "$dir/two.jpg") == a ]] || fail "files: renamed out of list order"
echo "PASS $E2E_NAME"
