# Shared by the real-window tests: a private X server with a window manager,
# the program under a time limit, keys through XTEST, and teardown on any exit.
#
#   source "$(dirname "$0")/lib.sh" "$@"     # $1 the sorabun binary, $2 the build folder
#
# Every wait polls with a deadline; a test fails with one line saying why.

set -u -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../test-user.sh"

E2E_NAME=$(basename "$0" .sh)
SORABUN=${1:-}
BUILD_DIR=${2:-}

fail()
{
    echo "FAIL $E2E_NAME: $*" >&2
    # What the screen showed, for whoever reads the failure.
    if [[ -n ${DISPLAY:-} && -n ${E2E_LOG_DIR:-} ]]; then
        import -window root "$E2E_LOG_DIR/failure.png" > /dev/null 2>&1 &&
            echo "the screen at the failure: $E2E_LOG_DIR/failure.png" >&2
    fi
    exit 1
}

[[ -x $SORABUN ]] || fail "no program to run (first argument: '$SORABUN')"
[[ -d $BUILD_DIR ]] || fail "no build folder (second argument: '$BUILD_DIR')"
for tool in Xvfb jwm xdotool xmodmap import identify convert timeout; do
    command -v "$tool" > /dev/null || fail "$tool is not installed"
done

# xdotool reads its text in the locale's encoding; Japanese needs UTF-8.
export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

XVFB_PID=
JWM_PID=
WESTON_PID=
WESTON_DEBUG_PID=
APP_PID=
WATCHDOG_PID=
MAIN_WINDOW=
FOUND_WINDOW=

# The program is killed after this many seconds whatever happens, well inside
# the test's own time limit.
APP_TIME_LIMIT=40
# The X server's screen, width x height; set before e2e_start_display.
E2E_SCREEN=1280x1024
# How the program is started; e2e_start_user_session puts it under the test user.
E2E_APP_COMMAND=("$SORABUN")
# Process sessions (setsid) started for the test: everything in them is ended
# at the end, whatever it forked.
E2E_SESSIONS=()

E2E_TMP=$(mktemp -d /tmp/sorabun-e2e.XXXXXX) || fail "cannot make a temporary folder"

# The processes of sessions $@, by process id.
e2e_session_members()
{
    local sid
    for sid in "$@"; do
        ps -o pid= -s "$sid" 2> /dev/null
    done
}

e2e_sessions_ended()
{
    [[ -z $(e2e_session_members "${E2E_SESSIONS[@]}") ]]
}

e2e_stop()
{
    local pid
    # The program first, so it never sees its X server go away.
    if [[ -n $APP_PID ]]; then
        kill "$APP_PID" 2> /dev/null
        wait "$APP_PID" 2> /dev/null
    fi
    if ((${#E2E_SESSIONS[@]} > 0)); then
        # shellcheck disable=SC2046
        kill $(e2e_session_members "${E2E_SESSIONS[@]}") 2> /dev/null
        e2e_poll 5 e2e_sessions_ended
    fi
    for pid in "$WESTON_DEBUG_PID" "$WESTON_PID" "$JWM_PID" "$XVFB_PID" "$WATCHDOG_PID"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2> /dev/null
        wait "$pid" 2> /dev/null
    done
    rm -rf "$E2E_TMP"
}
trap e2e_stop EXIT
trap 'exit 1' INT TERM HUP

E2E_LOG_DIR=$BUILD_DIR/e2e-logs/$E2E_NAME
rm -rf "$E2E_LOG_DIR"
mkdir -p "$E2E_LOG_DIR" || fail "cannot make $E2E_LOG_DIR"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
: > "$E2E_TMP/pids"
: > "$E2E_TMP/sessions"

# If this script is killed outright (a test runner's hard time-out), no trap
# runs; the watchdog then ends what the script started and removes its files.
e2e_start_watchdog()
{
    local script=$$
    (
        trap - EXIT INT TERM HUP
        while kill -0 "$script" 2> /dev/null; do sleep 1; done
        # shellcheck disable=SC2046
        kill $(cat "$E2E_TMP/pids" 2> /dev/null) 2> /dev/null
        for sid in $(cat "$E2E_TMP/sessions" 2> /dev/null); do
            # shellcheck disable=SC2046
            kill $(ps -o pid= -s "$sid") 2> /dev/null
        done
        sleep 1
        rm -rf "$E2E_TMP"
    ) > /dev/null 2>&1 < /dev/null &
    WATCHDOG_PID=$!
}
e2e_start_watchdog

e2e_remember_pid()
{
    echo "$1" >> "$E2E_TMP/pids"
}

e2e_remember_session()
{
    E2E_SESSIONS+=("$1")
    echo "$1" >> "$E2E_TMP/sessions"
}

e2e_now_ms()
{
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# Polls "$@" every 0.1 s until it succeeds or $1 seconds have passed.
e2e_poll()
{
    local end=$(($(e2e_now_ms) + $1 * 1000))
    shift
    until "$@"; do
        (($(e2e_now_ms) < end)) || return 1
        sleep 0.1
    done
}

e2e_start_display()
{
    local fd_file=$E2E_TMP/display
    : > "$fd_file"
    # -displayfd: the server picks a free display number and writes it once it
    # accepts connections.
    Xvfb -displayfd 9 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset \
        9> "$fd_file" > "$E2E_LOG_DIR/xvfb.log" 2>&1 < /dev/null &
    XVFB_PID=$!
    e2e_remember_pid "$XVFB_PID"
    e2e_poll 10 test -s "$fd_file" || fail "Xvfb did not start within 10 s (see $E2E_LOG_DIR/xvfb.log)"
    export DISPLAY=:$(head -n1 "$fd_file")
}

e2e_wm_is_up()
{
    if command -v xprop > /dev/null; then
        xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
        return
    fi
    # Without xprop: jwm's check window carries its pid.
    xdotool search --pid "$JWM_PID" > /dev/null 2>&1
}

e2e_start_wm()
{
    # Click to focus, so the pointer's resting place never moves the focus.
    cat > "$E2E_TMP/jwmrc" << 'EOF'
<?xml version="1.0"?>
<JWM>
    <FocusModel>click</FocusModel>
</JWM>
EOF
    jwm -f "$E2E_TMP/jwmrc" > "$E2E_LOG_DIR/jwm.log" 2>&1 < /dev/null &
    JWM_PID=$!
    e2e_remember_pid "$JWM_PID"
    e2e_poll 10 e2e_wm_is_up || fail "jwm did not announce itself within 10 s (see $E2E_LOG_DIR/jwm.log)"
}

e2e_dpi_is()
{
    [[ $(xrdb -query 2> /dev/null | sed -n 's/^Xft\.dpi:[[:space:]]*//p') == "$1" ]]
}

# Sets Xft.dpi, from which Qt on X11 takes its scale (192 for 200%). After the
# window manager: an X server resets its resources when its last client leaves.
e2e_set_dpi()
{
    command -v xrdb > /dev/null || fail "xrdb is not installed"
    echo "Xft.dpi: $1" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
    e2e_poll 5 e2e_dpi_is "$1" || fail "Xft.dpi is not $1 on the X server"
}

# The X server and the window manager, ready for a window.
e2e_start_session()
{
    e2e_start_display
    e2e_start_wm
}

# Visible windows whose title is exactly $1 (xdotool's own name match ignores
# case, and "sorabun" must not find "Sorabun"), other than those in $2...
e2e_windows_titled()
{
    local title=$1
    shift
    local id name known
    for id in $(xdotool search --onlyvisible --name '.' 2> /dev/null); do
        for known in "$@"; do
            [[ $id == "$known" ]] && continue 2
        done
        name=$(xdotool getwindowname "$id" 2> /dev/null) || continue
        [[ $name == "$title" ]] && echo "$id"
    done
}

e2e_find_window()
{
    local ids
    ids=$(e2e_windows_titled "$@")
    [[ -n $ids ]] || return 1
    FOUND_WINDOW=$(head -n1 <<< "$ids")
}

# Waits for a new visible window titled exactly $2, ignoring the windows in
# $3...; its id lands in FOUND_WINDOW.
e2e_wait_window()
{
    local deadline=$1
    shift
    FOUND_WINDOW=
    e2e_poll "$deadline" e2e_find_window "$@"
}

e2e_window_visible()
{
    xdotool search --onlyvisible --name '.' 2> /dev/null | grep -qx "$1"
}

e2e_window_gone()
{
    ! e2e_window_visible "$1"
}

e2e_app_running()
{
    kill -0 "$APP_PID" 2> /dev/null
}

e2e_app_ended()
{
    ! e2e_app_running
}

# ctest counts this status as skipped.
e2e_skip()
{
    echo "SKIP $E2E_NAME: $*"
    exit 77
}

# Mounts a FUSE file system at $2 that serves folder $1, each read of a
# file's content answering only after $3 seconds, as a failing card or a
# hung network share does (slow_fs.py); skips the test where no FUSE file
# system can be mounted. It is unmounted when the test ends, lazily, as a
# read may still wait in it. What it serves is logged in SLOW_FS_LOG ("read
# /a.jpg" as each read begins).
e2e_mount_slow_folder()
{
    local source=$1 mountpoint=$2 seconds=$3
    [[ -r /dev/fuse && -w /dev/fuse ]] || e2e_skip "no usable /dev/fuse here, so no slow file system can be mounted"
    /usr/bin/python3 -c 'import fusepy' 2> /dev/null || /usr/bin/python3 -c 'import fuse' 2> /dev/null ||
        e2e_skip "python3-fusepy is not installed"
    SLOW_FS_LOG=$E2E_LOG_DIR/slow_fs.log
    SLOW_FS_MOUNT=$mountpoint
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/slow_fs.py" "$source" "$mountpoint" "$seconds" \
        > "$SLOW_FS_LOG" 2>&1 < /dev/null &
    SLOW_FS_PID=$!
    e2e_remember_pid "$SLOW_FS_PID"
    trap 'e2e_unmount_slow_folder; e2e_stop' EXIT
    e2e_poll 10 e2e_slow_folder_mounted || fail "the slow file system did not come up within 10 s (see $SLOW_FS_LOG)"
}

e2e_slow_folder_mounted()
{
    mountpoint -q "$SLOW_FS_MOUNT"
}

e2e_unmount_slow_folder()
{
    fusermount3 -uz "$SLOW_FS_MOUNT" 2> /dev/null || fusermount -uz "$SLOW_FS_MOUNT" 2> /dev/null ||
        umount -l "$SLOW_FS_MOUNT" 2> /dev/null
    kill -KILL "$SLOW_FS_PID" 2> /dev/null
    wait "$SLOW_FS_PID" 2> /dev/null
}

# Whether the slow file system has begun a read of $1 ("/slow.png").
e2e_slow_read_began()
{
    grep -q "^read $1" "$SLOW_FS_LOG"
}

# Starts the program and waits for its main window with the waiter $1
# (e2e_wait_window or e2e_wl_wait_window); its id lands in MAIN_WINDOW. $2 says
# where the window was looked for, in the failure.
e2e_launch_app()
{
    local waiter=$1 where=$2
    timeout "$APP_TIME_LIMIT" "${E2E_APP_COMMAND[@]}" > "$E2E_LOG_DIR/sorabun.log" 2>&1 < /dev/null &
    APP_PID=$!
    e2e_remember_pid "$APP_PID"
    if ! "$waiter" 10 Sorabun; then
        e2e_app_running || fail "sorabun ended before showing its window (see $E2E_LOG_DIR/sorabun.log)"
        fail "no window titled 'Sorabun'$where within 10 s"
    fi
    MAIN_WINDOW=$FOUND_WINDOW
}

# Starts the program on the X server and activates its main window.
e2e_start_app()
{
    e2e_launch_app e2e_wait_window ""
    e2e_activate "$MAIN_WINDOW"
}

e2e_is_active()
{
    [[ $(xdotool getactivewindow 2> /dev/null) == "$1" ]]
}

# The X server sends keys to the window with the input focus, which a window
# manager moves after it marks the window active.
e2e_has_input_focus()
{
    [[ $(xdotool getwindowfocus 2> /dev/null) == "$1" ]]
}

e2e_activate()
{
    timeout 5 xdotool windowactivate --sync "$1" > /dev/null 2>&1
    e2e_poll 5 e2e_is_active "$1" || fail "window $1 did not become active within 5 s"
    e2e_poll 5 e2e_has_input_focus "$1" || fail "window $1 is active but has no keyboard focus within 5 s"
}

# Keys go to whatever has the focus, as a person's would.
e2e_keys()
{
    xdotool key --delay 80 "$@" || fail "xdotool could not press: $*"
}

# xdotool types a character that the keyboard map lacks by mapping it onto a
# spare keycode for that one key and then mapping the next one there. A
# program that reads its key events later than that (a busy machine) reads
# them with a later map: "夏休みの写真" arrived as "夏休の真". So every such
# character gets a spare keycode of its own, once, before any key is sent,
# and the map stays as it is while the keys are read.
E2E_SPARE_KEYCODES=()
E2E_MAPPED_CHARACTERS=

e2e_map_characters()
{
    local text=$1 i char
    if ((${#E2E_SPARE_KEYCODES[@]} == 0)) && [[ -z $E2E_MAPPED_CHARACTERS ]]; then
        read -r -a E2E_SPARE_KEYCODES <<< "$(xmodmap -pke | awk 'NF == 3 { printf "%s ", $2 }')"
    fi
    local mappings=()
    for ((i = 0; i < ${#text}; ++i)); do
        char=${text:i:1}
        [[ $char == [[:print:]] && $(printf '%d' "'$char") -lt 128 ]] && continue
        [[ $E2E_MAPPED_CHARACTERS == *"$char"* ]] && continue
        ((${#E2E_SPARE_KEYCODES[@]} > 0)) || fail "no spare keycode left for '$char'"
        mappings+=(-e "keycode ${E2E_SPARE_KEYCODES[0]} = $(printf 'U%04X' "'$char")")
        E2E_SPARE_KEYCODES=("${E2E_SPARE_KEYCODES[@]:1}")
        E2E_MAPPED_CHARACTERS+=$char
    done
    ((${#mappings[@]} == 0)) || xmodmap "${mappings[@]}" || fail "xmodmap could not map the characters of: $text"
}

e2e_type()
{
    e2e_map_characters "$1"
    xdotool type --delay 60 -- "$1" || fail "xdotool could not type: $1"
}

# Waits for the program to end and checks it ended by itself with status 0.
e2e_expect_exit()
{
    local deadline=${1:-5} status
    e2e_poll "$deadline" e2e_app_ended || fail "sorabun still running ${deadline} s after it was told to close"
    wait "$APP_PID"
    status=$?
    APP_PID=
    ((status == 124)) && fail "sorabun was killed by its ${APP_TIME_LIMIT} s time limit"
    ((status == 0)) || fail "sorabun ended with status $status (see $E2E_LOG_DIR/sorabun.log)"
}

# The window manager's frame around client window $1 (jwm's frame is its parent).
e2e_frame_of()
{
    xwininfo -children -id "$1" 2> /dev/null | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}

# "x y width height" of window $1 on the screen.
e2e_geometry()
{
    xwininfo -id "$1" 2> /dev/null | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^  Width:/ { w = $NF } /^  Height:/ { h = $NF }
        END { if (w != "") print x, y, w, h }'
}

e2e_screenshot()
{
    import -window root "$1" 2> /dev/null || fail "could not take a screenshot into $1"
}

# Windows $2... as the screen shows them, the one over the other, in one
# picture $1: the smallest part of the screen that holds their frames.
e2e_shoot_together()
{
    local out=$1 id frame x y w h left=100000 top=100000 right=0 bottom=0
    shift
    for id in "$@"; do
        frame=$(e2e_frame_of "$id")
        read -r x y w h <<< "$(e2e_geometry "${frame:-$id}")"
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + w > right)) && right=$((x + w))
        ((y + h > bottom)) && bottom=$((y + h))
    done
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out" 2> /dev/null ||
        fail "could not take $out"
    echo "wrote $out"
}

# How many pixels of window $1 are within $3 percent of the colour $2.
e2e_pixels_near()
{
    local shot=$E2E_TMP/pixels.png
    import -window "$1" "$shot" 2> /dev/null || return 1
    convert "$shot" -fuzz "$3%" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info: 2> /dev/null
}

# Pixels of the window near the colour of a selected list row (Fusion's
# highlight, drawn as a slight gradient).
e2e_selection_pixels()
{
    e2e_pixels_near "$1" '#308CC6' 10
}

e2e_has_selection()
{
    local count
    count=$(e2e_selection_pixels "$1") || return 1
    ((count >= 2000))
}

# Writes the file $1 with exactly the bytes $2.
e2e_write()
{
    printf '%s' "$2" > "$1" || fail "cannot write $1"
}

# The names in folder $1, one a line, sorted bytewise.
e2e_list_dir()
{
    (cd "$1" && LC_ALL=C ls -A)
}

# Fails unless folder $1 holds exactly the names in $2, one a line, sorted bytewise.
e2e_expect_folder()
{
    local actual
    actual=$(e2e_list_dir "$1")
    [[ $actual == "$2" ]] || fail "the folder holds [${actual//$'\n'/, }], not [${2//$'\n'/, }]"
}

# Native Wayland: weston's X11 back end draws its whole desktop into one X
# window of the private X server, and keys pressed there with xdotool reach the
# Wayland client that has weston's keyboard focus. xdotool sees none of the
# client's windows, so the Wayland helpers below watch weston itself: the scene
# graph for the windows and their titles, the protocol dump for the keyboard
# focus. Call e2e_start_display first.
WESTON_SOCKET=sorabun-e2e
WESTON_WINDOW=
WESTON_PROTO=

e2e_weston_window()
{
    WESTON_WINDOW=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2> /dev/null | head -n1)
    [[ -n $WESTON_WINDOW ]]
}

e2e_weston_debug_bound()
{
    [[ -s $WESTON_PROTO ]]
}

e2e_start_weston()
{
    command -v weston > /dev/null || fail "weston is not installed"
    command -v weston-debug > /dev/null || fail "weston-debug is not installed"
    # Without the fades a window closes at once; during weston's close fade
    # (about a second) the window below is not active yet and keys are lost.
    # No input method: weston's on-screen keyboard would cover the window.
    cat > "$E2E_TMP/weston.ini" << 'EOF'
[core]
idle-time=0

[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
locking=false

[input-method]
path=
EOF
    # --idle-time=0: weston otherwise locks after 300 s and activates nothing again.
    weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
        --idle-time=0 --config="$E2E_TMP/weston.ini" --socket="$WESTON_SOCKET" --debug \
        > "$E2E_LOG_DIR/weston.log" 2>&1 < /dev/null &
    WESTON_PID=$!
    e2e_remember_pid "$WESTON_PID"
    e2e_poll 10 test -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" ||
        fail "weston did not open its socket within 10 s (see $E2E_LOG_DIR/weston.log)"
    e2e_poll 10 e2e_weston_window || fail "weston showed no X window within 10 s (see $E2E_LOG_DIR/weston.log)"
    export WAYLAND_DISPLAY=$WESTON_SOCKET
    export QT_QPA_PLATFORM=wayland

    # The dump covers only what happens while someone listens, so it starts
    # before the program does.
    WESTON_PROTO=$E2E_LOG_DIR/weston-proto.log
    weston-debug proto > "$WESTON_PROTO" 2> /dev/null < /dev/null &
    WESTON_DEBUG_PID=$!
    e2e_remember_pid "$WESTON_DEBUG_PID"
    e2e_poll 10 e2e_weston_debug_bound || fail "weston-debug gave no protocol dump within 10 s"

    # No X window manager: the X focus is set directly, once.
    timeout 5 xdotool windowfocus --sync "$WESTON_WINDOW" > /dev/null 2>&1 ||
        fail "could not give weston's X window the focus"
}

e2e_wl_scene()
{
    timeout 5 weston-debug scene-graph 2> /dev/null
}

# The surface id of the top-level window titled exactly $1.
e2e_wl_surface_titled()
{
    e2e_wl_scene | grep -F "top-level window '$1' of " |
        sed -n 's/.*role xdg_toplevel, PID [0-9]*, surface ID \([0-9]*\),.*/\1/p' | head -n1
}

e2e_wl_find_window()
{
    FOUND_WINDOW=$(e2e_wl_surface_titled "$1")
    [[ -n $FOUND_WINDOW ]]
}

# Waits for a top-level window titled exactly $2; its surface id lands in FOUND_WINDOW.
e2e_wl_wait_window()
{
    FOUND_WINDOW=
    e2e_poll "$1" e2e_wl_find_window "$2"
}

# Gone only from a scene graph that weston did give: an empty answer proves nothing.
e2e_wl_window_gone()
{
    local scene
    scene=$(e2e_wl_scene)
    [[ $scene == *'Weston scene graph'* ]] || return 1
    ! grep -q "role xdg_toplevel, PID [0-9]*, surface ID $1," <<< "$scene"
}

# The program's client in the protocol dump, known by the title of its main
# window: "0x55e4ba107e60" on weston 10, "0x55e4ba107e60 (PID 10750)" on
# weston 14, which reuses the address for the clients that come after.
e2e_wl_client()
{
    grep -F 'set_title("Sorabun")' "$WESTON_PROTO" | head -n1 |
        sed -n 's/.* client \(0x[0-9a-f]*\( (PID [0-9]*)\)\{0,1\}\) rq .*/\1/p'
}

# True when the program's last keyboard focus event is an enter into surface $1.
e2e_wl_has_keyboard()
{
    local client last
    client=$(e2e_wl_client)
    [[ -n $client ]] || return 1
    last=$(grep -F "client $client ev wl_keyboard@" "$WESTON_PROTO" | grep -E 'wl_keyboard@[0-9]+\.(enter|leave)\(' | tail -n1)
    [[ $last == *".enter("*", wl_surface@$1, "* ]]
}

# Starts the program on weston and waits until its main window has the
# keyboard; its surface id lands in MAIN_WINDOW.
e2e_start_wayland_app()
{
    e2e_launch_app e2e_wl_wait_window " on weston"
    e2e_poll 5 e2e_wl_has_keyboard "$MAIN_WINDOW" || fail "the main window did not get weston's keyboard within 5 s"
}

# With the focus in the directory field: the folder $1 typed and listed
# (1005); the list then has the focus and its first entry selected, seen in
# the picture of window $2 (the main window unless given; on weston, weston's).
e2e_type_and_scan()
{
    e2e_type "$1"
    e2e_keys Tab space             # scan: the list takes the focus, first entry selected
    e2e_poll 10 e2e_has_selection "${2:-$MAIN_WINDOW}" || fail "no selected row in the list within 10 s of the scan"
}

# From the program's start: numbering on (1003), then e2e_type_and_scan of
# the folder $1, seen in window $2.
e2e_number_and_scan()
{
    e2e_keys Tab space             # 自動連番 on
    e2e_keys Tab Tab Tab Tab       # list, rename, close, directory field
    e2e_type_and_scan "$@"
}

RENAME_DIALOG=

# Opens the rename dialog for the selected entry with Enter and waits until it
# is active; its id lands in RENAME_DIALOG. $1 names the round in a failure.
e2e_open_rename_dialog()
{
    local round=$1 title=リネームするぞっ！
    e2e_keys Return
    e2e_wait_window 10 "$title" "$MAIN_WINDOW" || fail "rename $round: no window titled '$title' within 10 s of Enter in the list"
    RENAME_DIALOG=$FOUND_WINDOW
    e2e_poll 5 e2e_is_active "$RENAME_DIALOG" || fail "rename $round: the rename dialog is shown but not active"
}

# Enter in the open rename dialog: it must close (no message box) and the main
# window be active again. $1 names the round in a failure.
e2e_confirm_rename()
{
    local round=$1
    e2e_keys Return
    if ! e2e_poll 5 e2e_window_gone "$RENAME_DIALOG"; then
        e2e_find_window sorabun "$MAIN_WINDOW" "$RENAME_DIALOG" && fail "rename $round: a message box came up instead of the rename"
        fail "rename $round: the rename dialog is still shown 5 s after Enter"
    fi
    e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "rename $round: the main window did not become active again after the dialog"
}

# Enter in the open rename dialog when the move must be refused: a message
# box comes up over the dialog, Enter closes it, the dialog stays open and
# active, and Escape then closes it. $1 names the round in a failure.
e2e_refuse_rename()
{
    local round=$1 box
    e2e_keys Return
    e2e_wait_window 10 sorabun "$MAIN_WINDOW" "$RENAME_DIALOG" || fail "rename $round: no message box titled 'sorabun' within 10 s of Enter"
    box=$FOUND_WINDOW
    e2e_poll 5 e2e_is_active "$box" || fail "rename $round: the message box is shown but not active"
    e2e_keys Return
    e2e_poll 5 e2e_window_gone "$box" || fail "rename $round: the message box is still shown 5 s after Enter"
    e2e_window_visible "$RENAME_DIALOG" || fail "rename $round: the rename dialog closed with the message box; it should stay open"
    e2e_poll 5 e2e_is_active "$RENAME_DIALOG" || fail "rename $round: the rename dialog did not become active again after the message box"
    e2e_keys Escape
    e2e_poll 5 e2e_window_gone "$RENAME_DIALOG" || fail "rename $round: the rename dialog is still shown 5 s after Escape"
    e2e_poll 5 e2e_is_active "$MAIN_WINDOW" || fail "rename $round: the main window did not become active again after the rename dialog"
}

# Renames the selected entry by keys: Enter, the name $2 typed into the
# rename dialog, Enter. $1 names the round in a failure.
e2e_rename_selected()
{
    e2e_open_rename_dialog "$1"
    e2e_type "$2"
    e2e_confirm_rename "$1"
}

# e2e_rename_selected on weston: Enter, the name $2, Enter; the rename dialog
# must get the keyboard and close without a message box. Where the keyboard
# goes next is the caller's to check. $1 names the round in a failure.
e2e_wl_rename_selected()
{
    local round=$1 title=リネームするぞっ！ dialog
    e2e_keys Return
    e2e_wl_wait_window 10 "$title" || fail "rename $round: no window titled '$title' within 10 s of Enter in the list"
    dialog=$FOUND_WINDOW
    e2e_poll 5 e2e_wl_has_keyboard "$dialog" || fail "rename $round: the rename dialog is shown but has no keyboard"
    e2e_type "$2"
    e2e_keys Return
    if ! e2e_poll 5 e2e_wl_window_gone "$dialog"; then
        e2e_wl_find_window sorabun && fail "rename $round: a message box came up instead of the rename"
        fail "rename $round: the rename dialog is still shown 5 s after Enter"
    fi
}

# Input methods: ibus with mozc, run with the program as an unprivileged user,
# because mozc's server refuses to run as root. Xvfb, jwm and xdotool stay
# with the caller. As root the user is the system user sorabun-e2e, made on
# first use; otherwise the caller. Everything the user runs lives in
# $E2E_TMP/user: a home of its own, its runtime folder and a copy of the
# program (the build folder may be out of the user's reach).
E2E_USER=
E2E_USER_HOME=
E2E_USER_ENV=()

e2e_make_test_user()
{
    make_test_user || fail "cannot make the test user $TEST_USER"
}

# Runs "$@" as the test user with its environment.
e2e_as_user()
{
    if [[ $E2E_USER == "$(id -un)" ]]; then
        env "${E2E_USER_ENV[@]}" "$@"
        return
    fi
    setpriv --reuid="$E2E_USER" --regid="$E2E_USER" --init-groups env "${E2E_USER_ENV[@]}" "$@"
}

e2e_ibus_has_engine()
{
    e2e_as_user ibus list-engine 2> /dev/null | grep -q "^  $1 "
}

e2e_ibus_engine_is()
{
    [[ $(e2e_as_user ibus engine 2> /dev/null) == "$1" ]]
}

# Switches ibus's engine: xkb:us::eng for plain Latin keys, mozc-jp for
# Japanese. `ibus engine NAME` exits 1 even when it switched, so the engine
# is asked for afterwards.
e2e_ibus_engine()
{
    e2e_as_user ibus engine "$1" > /dev/null 2>&1
    e2e_poll 5 e2e_ibus_engine_is "$1" || fail "ibus did not switch to the engine $1 within 5 s"
}

# The test user, its home and runtime folder, a copy of the program it can
# run, and its own session bus; E2E_USER_ENV then holds its environment.
# Call after e2e_start_session.
e2e_start_user_bus()
{
    local tool
    for tool in dbus-daemon setpriv; do
        command -v "$tool" > /dev/null || fail "$tool is not installed"
    done
    local user=$E2E_TMP/user
    if (($(id -u) == 0)); then
        e2e_make_test_user
        E2E_USER=$TEST_USER
        # The user reaches its own folder only.
        chmod 711 "$E2E_TMP"
    else
        E2E_USER=$(id -un)
    fi
    E2E_USER_HOME=$user/home
    mkdir -p "$E2E_USER_HOME/.config" "$user/runtime" "$user/bin" || fail "cannot make $user"
    chmod 700 "$user/runtime"
    cp "$SORABUN" "$user/bin/sorabun" || fail "cannot copy the program for the test user"
    chown -R "$E2E_USER:" "$user" || fail "cannot hand $user to $E2E_USER"

    # /usr/bin first: ibus's tools are Python and Debian's, whatever python3
    # the caller's PATH finds.
    E2E_USER_ENV=(HOME="$E2E_USER_HOME" XDG_RUNTIME_DIR="$user/runtime" DISPLAY="$DISPLAY" LC_ALL=C.UTF-8
        PATH=/usr/bin:/bin:/usr/sbin:/sbin NO_AT_BRIDGE=1)

    local bus address pid
    bus=$(e2e_as_user dbus-daemon --session --fork --print-address=1 --print-pid=1 < /dev/null 2> "$E2E_LOG_DIR/dbus.log") ||
        fail "the test user's session bus did not start (see $E2E_LOG_DIR/dbus.log)"
    address=$(sed -n 1p <<< "$bus")
    pid=$(sed -n 2p <<< "$bus")
    [[ -n $address && -n $pid ]] || fail "the session bus gave no address"
    e2e_remember_session "$pid"
    E2E_USER_ENV+=(DBUS_SESSION_BUS_ADDRESS="$address")
}

# Writes the test user's file $1 (a path under its home) from standard input.
e2e_user_file()
{
    local path=$E2E_USER_HOME/$1
    mkdir -p "$(dirname "$path")" && cat > "$path" && chown -R "$E2E_USER:" "$E2E_USER_HOME" ||
        fail "cannot write the test user's $1"
}

# Starts "${@:2}" as the test user in a process session of its own, which the
# test ends with everything in it; $1 names it and its log. Daemons such as
# ibus-daemon 1.5.27 otherwise end with their parent.
e2e_user_daemon()
{
    local name=$1 session=$E2E_TMP/user/runtime/$1-session
    shift
    e2e_as_user setsid sh -c 'echo $$ > "$0" && exec "$@"' "$session" "$@" \
        > "$E2E_LOG_DIR/$name.log" 2>&1 < /dev/null &
    e2e_poll 5 test -s "$session" || fail "$name did not start within 5 s (see $E2E_LOG_DIR/$name.log)"
    e2e_remember_session "$(< "$session")"
}

# The program is started as the test user through the input-method module $1.
e2e_app_as_user()
{
    E2E_APP_COMMAND=(env "${E2E_USER_ENV[@]}" QT_IM_MODULE="$1" XMODIFIERS="@im=$1" "$E2E_TMP/user/bin/sorabun")
    if [[ $E2E_USER != "$(id -un)" ]]; then
        E2E_APP_COMMAND=(setpriv --reuid="$E2E_USER" --regid="$E2E_USER" --init-groups "${E2E_APP_COMMAND[@]}")
    fi
}

# The test user's session bus and ibus with mozc, which starts in Japanese
# input; the program is then started as that user through ibus's Qt module.
# Call after e2e_start_session.
e2e_start_user_session()
{
    local tool
    for tool in ibus ibus-daemon; do
        command -v "$tool" > /dev/null || fail "$tool is not installed"
    done
    [[ -x /usr/lib/ibus-mozc/ibus-engine-mozc ]] || fail "ibus-mozc is not installed"
    e2e_start_user_bus
    # mozc reads its engine list from here too, so the file names the engine
    # as mozc's own default does; active_on_launch starts it in Japanese input.
    e2e_user_file .config/mozc/ibus_config.textproto << 'EOF'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
EOF
    e2e_user_daemon ibus ibus-daemon --panel=disable --replace
    e2e_poll 15 e2e_ibus_has_engine mozc-jp || fail "ibus did not offer the engine mozc-jp within 15 s (see $E2E_LOG_DIR/ibus.log)"
    e2e_ibus_engine mozc-jp
    e2e_app_as_user ibus
}

# fcitx5's state for the window with the keyboard: 2 when its input method
# is on, 1 when off, 0 when no input context has the focus.
e2e_fcitx5_state()
{
    e2e_as_user fcitx5-remote 2> /dev/null
}

e2e_fcitx5_state_is()
{
    [[ $(e2e_fcitx5_state) == "$1" ]]
}

# The input contexts fcitx5 holds, a line each: the id, then 1 if it has the
# focus, 0 if not.
e2e_fcitx5_contexts()
{
    e2e_as_user dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller \
        org.fcitx.Fcitx.Controller1.DebugInfo 2> /dev/null |
        sed -n 's/.*IC \[\([0-9a-f]*\)\].* focus:\([01]\).*/\1 \2/p'
}

# The id of the input context that fcitx5 gives the keys to, empty while none
# has the focus.
e2e_fcitx5_focused_context()
{
    e2e_fcitx5_contexts | awk '$2 == 1 { print $1; exit }'
}

# A window that has just become active is only a window to fcitx5 once the
# program has made and focused its input context, a few hundred milliseconds
# later on a busy machine (fcitx5 5.1); a key pressed before goes to no input
# method at all. This waits up to $2 seconds for fcitx5 to give the keys to a
# context other than $1, the one that had them before a window opened; $3
# lists the contexts that existed then.
# fcitx5 joins a new context to the display's focus group when a message that
# the program's input method module sends through the X server comes in, and
# joining takes the focus away; on a busy machine that message can come in
# after the focus, which went over D-Bus, and the new window's context then
# sits without it (fcitx5 5.0 and 5.1 alike). The module focuses the context
# again before it hands over each key, so a person never sees it: their first
# key does it. Here End does it, once the new context exists and nothing has
# the focus; only call this where End changes nothing, as in an empty field.
e2e_fcitx5_follow_focus()
{
    local before=$1 deadline=$((SECONDS + $2)) known=$3 contexts focused
    while ((SECONDS < deadline)); do
        contexts=$(e2e_fcitx5_contexts)
        focused=$(awk '$2 == 1 { print $1; exit }' <<< "$contexts")
        [[ -n $focused && $focused != "$before" ]] && return 0
        if [[ -z $focused ]] && grep -qvxF -f <(printf '%s\n' "$known") <<< "$(cut -d' ' -f1 <<< "$contexts")"; then
            e2e_keys End
        fi
        sleep 0.2
    done
    return 1
}

# The test user's session bus and fcitx5 with its default settings, its
# profile offering US keys and mozc (as Debian's Japanese desktop sets it
# up); the program is then started as that user through fcitx5's Qt module.
# The input method starts off. Call after e2e_start_session.
e2e_start_fcitx5_session()
{
    local tool
    for tool in fcitx5 fcitx5-remote; do
        command -v "$tool" > /dev/null || fail "$tool is not installed"
    done
    [[ -e /usr/share/fcitx5/inputmethod/mozc.conf ]] || fail "fcitx5-mozc is not installed"
    e2e_start_user_bus
    e2e_user_file .config/fcitx5/profile << 'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
    e2e_user_daemon fcitx5 fcitx5 --replace
    e2e_poll 15 e2e_as_user fcitx5-remote > /dev/null 2>&1 ||
        fail "fcitx5 did not answer on the session bus within 15 s (see $E2E_LOG_DIR/fcitx5.log)"
    e2e_app_as_user fcitx
}

# The preview's walk: ten photos in folder $1, each of one colour but the
# first, a.jpg, stored lying on its side (EXIF orientation 6, left half red):
# upright, red is above yellow. PHOTO_COLOURS names the colour of each photo
# after a.jpg, in the list's order.
PHOTO_COLOURS=(lime blue magenta cyan '#FF8000' '#800080' '#008080' '#808000' '#FF0080')

e2e_make_preview_photos()
{
    local dir=$1 i names=(b c d e f g h i j)
    mkdir "$dir" || fail "cannot make $dir"
    convert -size 600x400 xc:yellow -fill red -draw 'rectangle 0,0 299,399' "$dir/a.jpg" || fail "convert"
    exiftool -q -overwrite_original -n -Orientation=6 "$dir/a.jpg" || fail "exiftool"
    for i in "${!names[@]}"; do
        convert -size 600x400 "xc:${PHOTO_COLOURS[i]}" "$dir/${names[i]}.jpg" || fail "convert"
    done
}

# How many pixels of the picture $1, cropped to geometry $2 (or whole), are
# within 8 percent of the colour $3.
e2e_shot_pixels_near()
{
    convert "$1" ${2:+-crop "$2" +repage} -fuzz 8% -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:round(mean*w*h)]' info: 2> /dev/null
}
