#!/bin/bash
# The keyboard walk, numbering on, through a folder holding every kind of
# name a Linux desktop has: the wave dash input methods type, a heart, an
# emoji, accented letters composed and decomposed, a decomposed kana and a
# name in an old archive's Shift_JIS bytes. Every file is renamed, each
# content under its new name, and nothing else in the folder is touched.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/名前いろいろ
mkdir "$dir" || fail "cannot make $dir"
# Each file holds its own extension, so that a content found under a new
# name shows whether the right file went there.
names=(
    $'a\u301Cb.txt'
    $'\u30E9\u30A4\u30D6\u2661.jpg'
    $'\U0001F363.png'
    $'caf\u00E9.txt'
    $'cafe\u0301.txt'
    $'\u304B\u3099.txt'
    $'\u2460\u9AD9\U00020BB7.txt'
    $'\x83\x5C\x83\x74\x83\x67.txt'
)
for name in "${names[@]}"; do
    e2e_write "$dir/$name" "${name##*.} of $(printf '%s' "$name" | od -An -tx1 | tr -d ' \n')"
done
count=${#names[@]}

e2e_start_session
e2e_start_app

e2e_number_and_scan "$dir"
e2e_screenshot "$E2E_LOG_DIR/list.png"

for ((round = 1; round <= count; round++)); do
    e2e_rename_selected "$round" 旅
done
e2e_screenshot "$E2E_LOG_DIR/renamed.png"

e2e_keys Escape
e2e_expect_exit 5

listed=$(e2e_list_dir "$dir" | wc -l)
((listed == count)) || fail "the folder holds $listed entries, not $count"
declare -A seen
for ((n = 1; n <= count; n++)); do
    new=$(cd "$dir" && ls -d -- "$(printf '%02d' "$n") 旅."* 2> /dev/null)
    [[ -n $new ]] || fail "no file numbered $(printf '%02d' "$n") in [$(e2e_list_dir "$dir" | tr '\n' ',')]"
    content=$(< "$dir/$new")
    [[ $content == "${new##*.} of "* ]] || fail "'$new' holds '$content', the content of a file with another extension"
    [[ -z ${seen[$content]:-} ]] || fail "two files hold '$content'"
    seen[$content]=1
done
for name in "${names[@]}"; do
    [[ ! -e $dir/$name ]] || fail "'$name' was not renamed"
    content="${name##*.} of $(printf '%s' "$name" | od -An -tx1 | tr -d ' \n')"
    [[ -n ${seen[$content]:-} ]] || fail "the content of '$name' is under no new name"
done
echo "PASS $E2E_NAME"
