#!/bin/bash
# The system menu's move item under a window manager that starts no move for
# a program (jwm has no _NET_WM_MOVERESIZE): Alt+Space, M, then the arrow keys
# move the window; Enter keeps the place, Escape puts the window back.
source "$(dirname "$0")/lib.sh" "$@"

WINDOW_X=
WINDOW_Y=
read_position()
{
    local X= Y=
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW" 2> /dev/null | grep -E '^[XY]=[0-9-]+$')"
    [[ -n $X && -n $Y ]] || return 1
    WINDOW_X=$X
    WINDOW_Y=$Y
}

at_position()
{
    read_position && ((WINDOW_X == $1 && WINDOW_Y == $2))
}

has_keyboard()
{
    [[ $(xdotool getwindowfocus 2> /dev/null) == "$1" ]]
}

# The program's visible windows other than the main window: the popup menu
# (it has no title that xdotool's name search sees).
POPUP=
find_popup()
{
    POPUP=$(xdotool search --onlyvisible --class '^sorabun$' 2> /dev/null | grep -vx "$MAIN_WINDOW" | head -n1)
    [[ -n $POPUP ]]
}

popup_gone()
{
    ! xdotool search --onlyvisible --class '^sorabun$' 2> /dev/null | grep -qx "$1"
}

# Opens the system menu and chooses its move item.
start_move()
{
    e2e_keys alt+space
    e2e_poll 5 find_popup || fail "$1: Alt+Space showed no system menu within 5 s"
    local popup=$POPUP
    e2e_keys m
    e2e_poll 5 popup_gone "$popup" || fail "$1: the system menu is still shown 5 s after M"
}

e2e_start_session
e2e_start_app
e2e_poll 5 has_keyboard "$MAIN_WINDOW" || fail "the main window is active but has no keyboard focus within 5 s"
read_position || fail "cannot read the main window's position"
x=$WINDOW_X
y=$WINDOW_Y

start_move "Enter"
e2e_keys Right Right Down
e2e_poll 5 at_position $((x + 16)) $((y + 8)) ||
    fail "Right, Right, Down moved the window to $WINDOW_X,$WINDOW_Y, not by 16,8 from $x,$y"
e2e_keys Return
x=$((x + 16))
y=$((y + 8))

start_move "Escape"
e2e_keys Left Left Up
e2e_poll 5 at_position $((x - 16)) $((y - 8)) ||
    fail "Left, Left, Up moved the window to $WINDOW_X,$WINDOW_Y, not by -16,-8 from $x,$y"
e2e_keys Escape
e2e_poll 5 at_position "$x" "$y" || fail "Escape left the window at $WINDOW_X,$WINDOW_Y, not back at $x,$y"

# The move is over: Escape is the window's own again and ends the program.
e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
