#!/bin/bash
# A new name that another file already has is refused with a message box; the
# rename dialog stays open, and neither file changes.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/取られた名前
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/a.txt" A
e2e_write "$dir/b.txt" B

e2e_start_session
e2e_start_app

e2e_keys Tab Tab Tab Tab Tab
e2e_type_and_scan "$dir"

e2e_open_rename_dialog "onto b.txt"
e2e_type b
e2e_refuse_rename "onto b.txt"
e2e_keys Escape
e2e_expect_exit 5

actual=$(e2e_list_dir "$dir")
[[ $actual == $'a.txt\nb.txt' ]] || fail "the folder holds [${actual//$'\n'/, }], not [a.txt, b.txt]"
cmp -s "$dir/a.txt" <(printf A) || fail "a.txt changed: '$(< "$dir/a.txt")'"
cmp -s "$dir/b.txt" <(printf B) || fail "b.txt changed: '$(< "$dir/b.txt")'"
echo "PASS $E2E_NAME"
