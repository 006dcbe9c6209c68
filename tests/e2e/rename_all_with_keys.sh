#!/bin/bash
# The whole job by keyboard: numbering on, scan, then Enter / name / Enter for
# every file in list order. Each rename must select the next entry, or the
# second Enter would rename the first file again.
source "$(dirname "$0")/lib.sh" "$@"

dir=$E2E_TMP/夏休みの写真
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/夏休み1.jpg" 1
e2e_write "$dir/夏休み2.jpg" 2
e2e_write "$dir/夏休み3.jpg" 3

e2e_start_session
e2e_start_app

e2e_number_and_scan "$dir"

for round in 1 2 3; do
    e2e_rename_selected "$round" trip
done

e2e_keys Escape
e2e_expect_exit 5

expected=$'01 trip.jpg\n02 trip.jpg\n03 trip.jpg'
actual=$(e2e_list_dir "$dir")
[[ $actual == "$expected" ]] || fail "the folder holds [${actual//$'\n'/, }], not [${expected//$'\n'/, }]"
for n in 1 2 3; do
    content=$(< "$dir/0$n trip.jpg")
    [[ $content == "$n" ]] || fail "'0$n trip.jpg' holds '$content', not '$n' (renamed out of list order)"
done
echo "PASS $E2E_NAME"
