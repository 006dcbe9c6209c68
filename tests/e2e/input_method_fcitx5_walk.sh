#!/bin/bash
# The walk through a folder under fcitx5 with mozc and its default settings,
# which keep the input method's state per window: switched on once in the
# first rename dialog, it is on in the dialogs for the next files without
# another key, and converted names rename them; switched off, it stays off.
source "$(dirname "$0")/lib.sh" "$@"

folder=$E2E_TMP/user/files
e2e_start_session
e2e_start_fcitx5_session
mkdir -p "$folder" || fail "cannot make $folder"
for name in a b c d; do
    e2e_write "$folder/$name.txt" "$name"
done
chown -R "$E2E_USER:" "$folder" || fail "cannot hand the files to $E2E_USER"
e2e_start_app

# $1 names the round in a failure; $2 is 2 for on, 1 for off.
expect_input_method()
{
    local words=([1]=off [2]=on)
    e2e_poll 5 e2e_fcitx5_state_is "$2" ||
        fail "$1: the input method is not ${words[$2]} (fcitx5-remote says $(e2e_fcitx5_state))"
}

e2e_keys Tab Tab Tab Tab Tab   # the directory field
expect_input_method "the directory field at the start" 1
e2e_type "$folder"
e2e_keys Tab space             # scan
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row in the list within 10 s of the scan"
main_context=$(e2e_fcitx5_focused_context)
[[ -n $main_context ]] || fail "fcitx5 has no input context with the focus in the main window"

# The rename dialog for $2, and fcitx5 following the keyboard into it. $1 names the round.
open_dialog()
{
    local contexts
    contexts=$(e2e_fcitx5_contexts | cut -d' ' -f1)
    e2e_open_rename_dialog "$2"
    # A loaded machine has taken more than 5 s to make the dialog's context.
    e2e_fcitx5_follow_focus "$main_context" 15 "$contexts" ||
        fail "$1: fcitx5 did not take the rename dialog's input context within 15 s"
}

open_dialog "the first rename dialog" a.txt
expect_input_method "the first rename dialog" 1
e2e_keys ctrl+space
expect_input_method "the first rename dialog after Ctrl+Space" 2
e2e_keys n a t u space Return  # converted and committed: 夏
e2e_confirm_rename a.txt
[[ -e $folder/夏.txt ]] || fail "a.txt was not renamed to 夏.txt (the folder holds $(e2e_list_dir "$folder" | tr '\n' ' '))"

open_dialog "the second rename dialog" b.txt
expect_input_method "the second rename dialog, with no key pressed" 2
e2e_keys u m i space Return
e2e_confirm_rename b.txt
[[ -e $folder/海.txt ]] || fail "b.txt was not renamed to 海.txt (the folder holds $(e2e_list_dir "$folder" | tr '\n' ' '))"

open_dialog "the third rename dialog" c.txt
expect_input_method "the third rename dialog, with no key pressed" 2
e2e_keys ctrl+space
expect_input_method "the third rename dialog after Ctrl+Space" 1
e2e_type c3
e2e_confirm_rename c.txt

open_dialog "the fourth rename dialog" d.txt
expect_input_method "the fourth rename dialog, after it was switched off" 1
e2e_type d4
e2e_confirm_rename d.txt

e2e_keys Escape
e2e_expect_exit 5
e2e_expect_folder "$folder" $'c3.txt\nd4.txt\n夏.txt\n海.txt'
echo "PASS $E2E_NAME"
