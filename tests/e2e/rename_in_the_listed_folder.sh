#!/bin/bash
# The rename renames the file the list shows, in the folder it was listed
# from, after another folder, holding a file of the same name, was typed into
# the directory field (Enter there runs the rename). Once the listed folder
# was moved away and a new folder made under its path, the rename is refused
# with a message: nothing is renamed in either.
source "$(dirname "$0")/lib.sh" "$@"

listed=$E2E_TMP/旅行
other=$E2E_TMP/別のフォルダ
moved=$E2E_TMP/移した旅行
mkdir "$listed" "$other" || fail "cannot make the folders"
e2e_write "$listed/a.txt" listed-a
e2e_write "$listed/b.txt" listed-b
e2e_write "$other/a.txt" other-a

e2e_start_session
e2e_start_app

e2e_keys Tab Tab Tab Tab Tab
e2e_type_and_scan "$listed"

# From the list to the directory field (rename, close, field), another folder
# typed over the text.
e2e_keys Tab Tab Tab ctrl+a
e2e_type "$other"
e2e_rename_selected "after another folder was typed" x

mv "$listed" "$moved" || fail "cannot move $listed away"
mkdir "$listed" || fail "cannot make a new $listed"
e2e_write "$listed/b.txt" newcomer
e2e_open_rename_dialog "after the listed folder was moved"
e2e_type y
e2e_refuse_rename "after the listed folder was moved"

e2e_keys Escape
e2e_expect_exit 5

e2e_expect_folder "$moved" $'b.txt\nx.txt'
e2e_expect_folder "$other" 'a.txt'
e2e_expect_folder "$listed" 'b.txt'
cmp -s "$moved/x.txt" <(printf listed-a) || fail "x.txt holds '$(< "$moved/x.txt")', not the listed a.txt"
cmp -s "$moved/b.txt" <(printf listed-b) || fail "the listed b.txt changed: '$(< "$moved/b.txt")'"
cmp -s "$other/a.txt" <(printf other-a) || fail "the typed folder's a.txt changed"
cmp -s "$listed/b.txt" <(printf newcomer) || fail "the new folder's b.txt changed"
echo "PASS $E2E_NAME"
