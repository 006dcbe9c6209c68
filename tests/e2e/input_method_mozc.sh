#!/bin/bash
# Japanese typed through an input method (ibus with mozc), as its users type
# it: the input method takes Enter and Escape while it composes, and the
# dialog's own Enter and Escape only act on keys it lets through.
#  - directory field: romaji, Space, Enter commits 夏 and nothing else happens;
#    the scan then lists the folder 夏;
#  - rename dialog: romaji, Space, the first Enter commits 夏 and the dialog
#    stays open with the file untouched; the second Enter renames;
#  - rename dialog: Escape while composing cancels the composition only.
source "$(dirname "$0")/lib.sh" "$@"

folder=$E2E_TMP/user/files/夏
e2e_start_session
e2e_start_user_session
mkdir -p "$folder" || fail "cannot make $folder"
e2e_write "$folder/a.txt" a
e2e_write "$folder/b.txt" b
chown -R "$E2E_USER:" "$E2E_TMP/user/files" || fail "cannot hand the files to $E2E_USER"
e2e_start_app

# A negative check needs a time to wait: what the wrong key would do (close
# a dialog, rename, show a message) happens within milliseconds.
settle() { sleep 1; }

no_window_but_main()
{
    local others
    others=$(xdotool search --onlyvisible --name '.' 2> /dev/null | grep -vx "$MAIN_WINDOW" | while read -r id; do
        [[ $(xdotool getwindowname "$id" 2> /dev/null) =~ ^(Sorabun|sorabun|リネームするぞっ！|ファイルを選択)$ ]] && echo "$id"
    done)
    [[ -z $others ]]
}

e2e_keys Tab Tab Tab Tab Tab   # to the directory field
e2e_ibus_engine xkb:us::eng    # the path in plain Latin keys
e2e_type "$E2E_TMP/user/files/"
e2e_ibus_engine mozc-jp
e2e_keys n a t u space Return
settle
no_window_but_main || fail "Enter that committed the folder name in the directory field also ran a command"
e2e_keys Tab space             # scan
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" ||
    fail "no selected row within 10 s of the scan: the directory field did not hold the folder 夏"

e2e_open_rename_dialog a.txt
e2e_keys n a t u space Return
settle
e2e_window_visible "$RENAME_DIALOG" || fail "the first Enter, which committed 夏, closed the rename dialog"
[[ -e $folder/a.txt ]] || fail "the first Enter, which committed 夏, renamed a.txt"
e2e_confirm_rename a.txt
[[ -e $folder/夏.txt ]] || fail "a.txt was not renamed to 夏.txt (the folder holds $(e2e_list_dir "$folder" | tr '\n' ' '))"

e2e_open_rename_dialog b.txt
e2e_keys n a t u Escape
settle
e2e_window_visible "$RENAME_DIALOG" || fail "Escape while composing closed the rename dialog"
e2e_keys u m i space Return
e2e_confirm_rename b.txt

e2e_keys Escape
e2e_expect_exit 5
expected=$'夏.txt\n海.txt'
actual=$(e2e_list_dir "$folder")
[[ $actual == "$expected" ]] || fail "the folder holds [${actual//$'\n'/, }], not [${expected//$'\n'/, }]"
echo "PASS $E2E_NAME"
