#!/bin/bash
# A folder of names that pass for others: a right-to-left override hiding
# ".exe", zero-width and byte-order marks, isolates, controls, a line
# separator, a U+FFFD of its own, Hebrew before a number, an EUC-JP name and
# a Latin-1 one. The keyboard walk re-enters each row's old name, so each
# new name tells which file the dialog held; each file must then be found
# under "NN <its old name>.<ext>" with its own content, the legacy names in
# UTF-8. Re-entered, the name holding U+FFFD holds it: it is refused with
# the message and renamed by a typed name. A folder beside it with the
# look-alike names is untouched.
source "$(dirname "$0")/lib.sh" "$@"
# Sixteen renames, each typed with a delay, take longer than one walk of the
# other tests; on a loaded machine the default limit killed the program mid-walk.
APP_TIME_LIMIT=100

dir=$E2E_TMP/look-alike
decoys=$E2E_TMP/decoys
mkdir "$dir" "$decoys" || fail "cannot make $dir and $decoys"
names=(
    $'photo\u202Egpj.exe'
    $'photoexe.jpg'
    $'a\u200Bb.txt'
    $'ab.txt'
    $'\u2067abc\u2069.txt'
    $'abc.txt'
    $'a\tb.txt'
    $'a\nb.txt'
    $'a\uFFFDb.txt'
    $'x\u2028evil.txt'
    $'a\u0085b.txt'
    $'\uFEFFabc.txt'
    $'\u05E9\u05DC\u05D5\u05DD 2.txt'
    $'2 \u05E9\u05DC\u05D5\u05DD.txt'
)
euc=$'\xC5\xEC\xB5\xFE.txt'           # 東京.txt from an older Unix system
latin1=$'\xE9t\xE9.txt'               # été.txt from a Western archive
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
# The folder's names as bash quotes them, so that what a name holds shows.
quoted_listing() { local f; for f in "$dir"/*; do printf '%q, ' "${f##*/}"; done; }
for name in "${names[@]}" "$euc" "$latin1"; do
    e2e_write "$dir/$name" "$(hex "$name")"
    e2e_write "$decoys/$name" "decoy $(hex "$name")"
done
count=$((${#names[@]} + 2))

e2e_start_session
e2e_start_app
e2e_number_and_scan "$dir"
e2e_screenshot "$E2E_LOG_DIR/list.png"
e2e_keys End                         # the rows below, for the eye
e2e_screenshot "$E2E_LOG_DIR/list-end.png"
e2e_keys Home

# Enter after the old name re-entered: the dialog closes, or a name holding
# U+FFFD is refused with the message and the dialog stays for a typed name.
refused=0
folder_state() { (cd "$dir" && find . -mindepth 1 -print0 | sort -z | md5sum); }
confirm_reentered()
{
    local round=$1 before
    before=$(folder_state)
    e2e_keys Return
    e2e_poll 5 e2e_window_gone "$RENAME_DIALOG" && {
        e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "rename $round: the main window did not become active again"
        return
    }
    e2e_find_window sorabun "$MAIN_WINDOW" "$RENAME_DIALOG" || fail "rename $round: the dialog stays, with no message"
    local box=$FOUND_WINDOW
    refused=$((refused + 1))
    e2e_poll 5 e2e_is_active "$box" || fail "rename $round: the message box is shown but not active"
    e2e_keys Return
    e2e_poll 5 e2e_window_gone "$box" || fail "rename $round: the message box is still shown 5 s after Enter"
    e2e_poll 5 e2e_is_active "$RENAME_DIALOG" || fail "rename $round: the rename dialog is not active after the message"
    [[ $(folder_state) == "$before" ]] || fail "rename $round: a refused rename changed the folder"
    e2e_keys ctrl+a
    e2e_type 旅
    e2e_confirm_rename "$round"
}

for ((round = 1; round <= count; round++)); do
    e2e_open_rename_dialog "$round"
    e2e_keys alt+a                   # 古いファイル名を再入力
    confirm_reentered "$round"
done
e2e_screenshot "$E2E_LOG_DIR/renamed.png"

e2e_keys Escape
e2e_expect_exit 5

listed=$(find "$dir" -mindepth 1 -printf x | wc -c)
((listed == count)) || fail "the folder holds $listed entries, not $count"
# The file under the new name "NN <old name>.<ext>" holds the old name's content.
expect_renamed()
{
    local old=$1 shown=$2 content=$3 found=
    for ((n = 1; n <= count; n++)); do
        local new
        new="$(printf '%02d' "$n") $shown"
        [[ -e $dir/$new ]] || continue
        [[ -z $found ]] || fail "both '$found' and '$new' hold a new name of '$shown': $(quoted_listing)"
        found=$new
        [[ $(< "$dir/$new") == "$content" ]] || fail "'$new' holds '$(< "$dir/$new")', not the content of '$shown'"
    done
    [[ -n $found ]] || fail "no new name '<NN> $shown' in $(quoted_listing)"
    [[ ! -e $dir/$old ]] || fail "'$old' was not renamed"
}
for name in "${names[@]}"; do
    [[ $name == "${names[8]}" ]] && continue
    expect_renamed "$name" "$name.${name##*.}" "$(hex "$name")"
done
expect_renamed "$euc" "東京.txt.txt" "$(hex "$euc")"
expect_renamed "$latin1" "été.txt.txt" "$(hex "$latin1")"
# Re-entered, the name holding a U+FFFD of its own holds it: refused, then
# renamed by the typed name.
((refused == 1)) || fail "$refused renames were refused, not 1"
[[ ! -e $dir/${names[8]} ]] || fail "'${names[8]}' was not renamed"
typed=$(cd "$dir" && grep -l -x -F "$(hex "${names[8]}")" -- ??\ 旅.txt)
[[ -n $typed ]] || fail "no '<NN> 旅.txt' holds the content of '${names[8]}'"

for name in "${names[@]}" "$euc" "$latin1"; do
    [[ $(< "$decoys/$name") == "decoy $(hex "$name")" ]] || fail "the decoy '$name' changed"
done
decoyCount=$(find "$decoys" -mindepth 1 -printf x | wc -c)
((decoyCount == count)) || fail "the decoy folder holds $decoyCount entries, not $count"
echo "PASS $E2E_NAME"
