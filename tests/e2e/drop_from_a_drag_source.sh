#!/bin/bash
# A folder dragged from another program (a small Qt drag source standing in
# for a file manager: XDND between two processes, the mouse moved by xdotool)
# and dropped onto the main window: the folder is listed, the window active,
# the list focused with its first file selected, so Enter, a name and Enter
# rename that file. The drop is taken as a copy, never a move.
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
mkdir "$dir" || fail "cannot make $dir"
e2e_write "$dir/a.jpg" a
e2e_write "$dir/b.jpg" b

e2e_start_session
e2e_start_app

"$SOURCE" "$(file_url "$dir")" > "$E2E_LOG_DIR/drag_source.log" 2>&1 &
SOURCE_PID=$!
e2e_remember_pid "$SOURCE_PID"
e2e_wait_window 10 "drag source" || fail "no drag source window within 10 s"
source_window=$FOUND_WINDOW
xdotool windowmove "$source_window" 0 0
sleep 0.5

read -r main_x main_y main_w main_h <<< "$(e2e_geometry "$MAIN_WINDOW")"
target_x=$((main_x + main_w / 2))
target_y=$((main_y + main_h / 2))

xdotool mousemove --window "$source_window" 100 60
sleep 0.2
xdotool mousedown 1
# Qt starts a drag once the pointer has moved a few pixels with the button held.
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((100 + (target_x - 100) * step / 10)) $((60 + (target_y - 60) * step / 10))
    sleep 0.1
done
sleep 0.5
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
