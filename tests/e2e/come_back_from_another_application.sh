#!/bin/bash
# Leaving for another application and coming back is a focus change like any
# other: with the focus in the list and entry 2 selected, another X client's
# window becomes active, then Sorabun's again; the list's focus rule selects
# entry 0, so the next Enter renames the first file, not the third.
source "$(dirname "$0")/lib.sh" "$@"

command -v xmessage > /dev/null || fail "xmessage is not installed (x11-utils)"

dir=$E2E_TMP/files
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/a.txt" a
e2e_write "$dir/b.txt" b
e2e_write "$dir/c.txt" c

# The top of the list's selected row in window $1, in pixels, or nothing: the
# first run of at least 8 pixel rows that are mostly the selection colour (the
# list's focus frame is a line or two of it, never 8).
selected_row_top()
{
    local shot=$E2E_TMP/rows.png
    import -window "$1" "$shot" 2> /dev/null || return 1
    convert "$shot" -fuzz 10% -fill black +opaque '#308CC6' -fill white -opaque '#308CC6' \
        -colorspace gray -scale '1x!' -depth 8 txt:- 2> /dev/null |
        sed -n 's/^0,\([0-9]*\): (\([0-9]*\).*/\1 \2/p' |
        awk '$2 >= 128 { if (run == 0) top = $1; if (++run >= 8) { print top; exit } next } { run = 0 }'
}

SELECTED_TOP=
selection_at()
{
    SELECTED_TOP=$(selected_row_top "$MAIN_WINDOW")
    [[ -n $SELECTED_TOP ]] && [[ -z $1 || $SELECTED_TOP == "$1" ]]
}

selection_below()
{
    SELECTED_TOP=$(selected_row_top "$MAIN_WINDOW")
    [[ -n $SELECTED_TOP ]] && ((SELECTED_TOP > $1))
}

has_keyboard()
{
    [[ $(xdotool getwindowfocus 2> /dev/null) == "$1" ]]
}

e2e_start_session
e2e_start_app
# Active is not yet enough: keys typed before the window holds the X input
# focus are lost.
e2e_poll 5 has_keyboard "$MAIN_WINDOW" || fail "the main window is active but has no keyboard focus within 5 s"

e2e_keys Tab Tab Tab Tab Tab   # 1003, list, 1006, 2, directory field
e2e_type "$dir"
e2e_keys Tab space             # scan: the list takes the focus, entry 0 selected
e2e_poll 10 selection_at "" || fail "no selected row in the list within 10 s of the scan"
entry0=$SELECTED_TOP
e2e_keys Down Down
e2e_poll 5 selection_below "$entry0" || fail "Down, Down did not move the selection (row at $SELECTED_TOP)"

xmessage -title "Another application" "Another application" > "$E2E_LOG_DIR/xmessage.log" 2>&1 < /dev/null &
e2e_remember_pid $!
e2e_wait_window 10 "Another application" "$MAIN_WINDOW" || fail "xmessage showed no window within 10 s"
other=$FOUND_WINDOW
e2e_activate "$other"
e2e_poll 5 has_keyboard "$other" || fail "the other application's window did not get the keyboard"

e2e_activate "$MAIN_WINDOW"
e2e_poll 5 has_keyboard "$MAIN_WINDOW" || fail "the main window did not get the keyboard back"
e2e_poll 5 selection_at "$entry0" ||
    fail "entry 0 is not selected after coming back (selected row at $SELECTED_TOP, entry 0 at $entry0)"

e2e_rename_selected 1 first

e2e_keys Escape
e2e_expect_exit 5

e2e_expect_folder "$dir" $'b.txt\nc.txt\nfirst.txt'
content=$(< "$dir/first.txt")
[[ $content == a ]] || fail "first.txt holds '$content', not 'a': another entry than entry 0 was renamed"
echo "PASS $E2E_NAME"
