#!/bin/bash
# A folder dragged from another program (a small Qt drag source standing in
# for a file manager: XDND between two processes, the mouse moved by xdotool)
# and dropped onto the main window: the folder is listed, the window active,
# the list focused with its first file selected, so Enter, a name and Enter
# rename that file. The drop is taken as a copy, never a move. Before that,
# two folders dragged together are refused while they are still over the
# window: the pointer says so, the reason shows beside it, and the release
# drops nothing.
source "$(dirname "$0")/lib.sh" "$@"

SOURCE=$BUILD_DIR/tests/e2e/drag_source
[[ -x $SOURCE ]] || fail "no drag source at $SOURCE"

# A file URL of a path: every byte but the unreserved ones percent-encoded.
file_url()
{
    local LC_ALL=C path=$1 url= c i
    for ((i = 0; i < ${#path}; i++)); do
        c=${path:i:1}
        case $c in
            [a-zA-Z0-9/._~-]) url+=$c ;;
            *) printf -v c '%%%02X' "'$c"; url+=$c ;;
        esac
    done
    echo "file://$url"
}

dir="$E2E_TMP/夏の 写真"
other="$E2E_TMP/other"
mkdir "$dir" "$other" || fail "cannot make $dir and $other"
e2e_write "$dir/a.jpg" a
e2e_write "$dir/b.jpg" b
e2e_write "$other/c.jpg" c

e2e_start_session
e2e_start_app

read -r main_x main_y main_w main_h <<< "$(e2e_geometry "$MAIN_WINDOW")"
target_x=$((main_x + main_w / 2))
target_y=$((main_y + main_h / 2))

# Starts a drag source for the URLs $2... logging into $1, and drags from it
# to the middle of the main window, holding the button there.
drag_over_main()
{
    local log=$1
    shift
    "$SOURCE" "$@" > "$log" 2>&1 &
    e2e_remember_pid $!
    e2e_wait_window 10 "drag source" || fail "no drag source window within 10 s"
    source_window=$FOUND_WINDOW
    xdotool windowmove "$source_window" 0 0
    sleep 0.5
    xdotool mousemove --window "$source_window" 100 60
    sleep 0.2
    xdotool mousedown 1
    # Qt starts a drag once the pointer has moved a few pixels with the button held.
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((100 + (target_x - 100) * step / 10)) $((60 + (target_y - 60) * step / 10))
        sleep 0.1
    done
    sleep 0.5
}

# The tip beside the pointer: Qt names its window after the program. Being
# a window the window manager does not manage, it is found by its class.
tip_shown()
{
    local id
    for id in $(xdotool search --onlyvisible --class sorabun 2> /dev/null); do
        [[ $(xdotool getwindowname "$id" 2> /dev/null) == sorabun ]] && return 0
    done
    return 1
}
tip_gone() { ! tip_shown; }

refused_log=$E2E_LOG_DIR/drag_source_refused.log
drag_over_main "$refused_log" "$(file_url "$dir")" "$(file_url "$other")"
e2e_poll 5 tip_shown || fail "no reason shown beside the pointer for two folders"
e2e_screenshot "$E2E_LOG_DIR/refused_drag.png"
xdotool mouseup 1
refused_ended() { grep -q "^drop action:" "$refused_log"; }
e2e_poll 5 refused_ended || fail "the refused drag did not end at the source"
grep -qx "drop action: none" "$refused_log" \
    || fail "two folders were taken: the source reports '$(cat "$refused_log")'"
e2e_poll 5 tip_gone || fail "the reason stays on screen after the drag"
e2e_find_window Sorabun "$MAIN_WINDOW" && fail "a message opened for the refused drag"
e2e_has_selection "$MAIN_WINDOW" && fail "the refused drag listed files"
e2e_expect_folder "$other" c.jpg
kill "$(xdotool getwindowpid "$source_window")"
e2e_poll 5 e2e_window_gone "$source_window" || fail "the first drag source did not end"

drag_over_main "$E2E_LOG_DIR/drag_source.log" "$(file_url "$dir")"
xdotool mouseup 1

e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row within 10 s of the drop"
e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "the main window is not active after the drop"
drag_ended() { grep -q "^drop action:" "$E2E_LOG_DIR/drag_source.log"; }
e2e_poll 5 drag_ended || fail "the drag source did not see its drag end"
e2e_rename_selected drop first
e2e_keys Escape
e2e_expect_exit 5
e2e_expect_folder "$dir" $'b.jpg\nfirst.jpg'
[[ $(< "$dir/first.jpg") == a ]] || fail "the renamed file is not a.jpg"
grep -qx "drop action: copy" "$E2E_LOG_DIR/drag_source.log" \
    || fail "the drag source reports '$(cat "$E2E_LOG_DIR/drag_source.log")', not a copy"
echo "PASS $E2E_NAME"
