#!/bin/bash
# A folder an older Unix system wrote in EUC-JP, its names in kana and kanji
# whose bytes CP932 also reads (as half-width katakana and symbols), and a
# name from a Western archive in Latin-1 beside them. The keyboard walk
# re-enters each old name and keeps its extension (the re-entered one is
# taken off again): every file ends under the same text in UTF-8 with its own
# content, and the list showed each name as its writer meant it.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/legacy
mkdir "$dir" || fail "cannot make $dir"
declare -A written    # UTF-8 name -> the bytes it was written in
for name in ソフト.txt テスト.txt ひらがな.txt カタカナ.txt 夏休み.jpg 写真.jpg; do
    written[$name]=$(printf '%s' "$name" | iconv -f UTF-8 -t EUC-JP) || fail "iconv cannot write $name in EUC-JP"
done
written[Français.txt]=$(printf '%s' Français.txt | iconv -f UTF-8 -t CP1252) || fail "iconv cannot write Français.txt in Latin-1"
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
for name in "${!written[@]}"; do
    e2e_write "$dir/${written[$name]}" "$(hex "${written[$name]}")"
done
count=${#written[@]}

e2e_start_session
e2e_start_app
e2e_keys Tab Tab Tab Tab Tab       # to the directory field, numbering off
e2e_type_and_scan "$dir"
e2e_screenshot "$E2E_LOG_DIR/list.png"

for ((round = 1; round <= count; round++)); do
    e2e_open_rename_dialog "$round"
    e2e_keys alt+a                   # 古いファイル名を再入力
    e2e_keys End BackSpace BackSpace BackSpace BackSpace   # the extension comes back by 変更しない
    ((round == 1)) && e2e_screenshot "$E2E_LOG_DIR/rename.png"
    e2e_confirm_rename "$round"
done
e2e_screenshot "$E2E_LOG_DIR/renamed.png"

e2e_keys Escape
e2e_expect_exit 5

listed=$(e2e_list_dir "$dir" | wc -l)
((listed == count)) || fail "the folder holds $listed entries, not $count: [$(e2e_list_dir "$dir" | tr '\n' ',')]"
for name in "${!written[@]}"; do
    [[ -e $dir/$name ]] || fail "no '$name' in UTF-8 in [$(e2e_list_dir "$dir" | tr '\n' ',')]"
    [[ $(< "$dir/$name") == "$(hex "${written[$name]}")" ]] || fail "'$name' holds the content of another file"
    [[ ! -e $dir/${written[$name]} ]] || fail "the legacy name of '$name' is still there"
done
echo "PASS $E2E_NAME"
