# Display sessions for end-to-end tests of X11 programs: a private Xvfb of a
# given depth, a window manager (or none) started bare, waiting until they are
# ready, screenshots of a window and their comparison with PNG files.
#
# Source it from a bash script that runs with `set -euo pipefail`:
#
#   source tests/winlayer/x11/display_session.sh
#   session_begin                      # work directory $SESSION_DIR, all cleaned up at exit
#   session_start_display 24           # a private Xvfb, 1280x1024; exports DISPLAY
#   session_start_wm mutter            # icewm, openbox, xfwm4, mutter, kwin, metacity, fluxbox, or none
#   session_spawn app ./program        # any process of the test, its output in $SESSION_DIR/app.log
#   window=$(session_find_window "Caption")
#   session_screenshot "$window" "$SESSION_DIR/shot.png"
#   session_same_pixels "$SESSION_DIR/shot.png" expected.png || session_fail "pixels differ"
#   session_expect_exit "$SESSION_LAST_PID" "the program"   # ends, successfully
#
# Every process is started in its own process group and ended by it, so a
# window manager's helpers (the D-Bus session some of them need) end too.
# Each session has its own server, its own session bus where one is wanted,
# and its own HOME and XDG directories: sessions run in parallel, and none
# reads or writes the settings of the user who started it, or of another
# session, whatever desktop or bus the caller's environment names.

# Polls a command for up to SESSION_WAIT seconds (default 10).
eventually() {
    local tries=$(( ${SESSION_WAIT:-10} * 10 ))
    for _ in $(seq "$tries"); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

session_begin() {
    SESSION_DIR=$(mktemp -d)
    SESSION_PIDS=()
    SESSION_WM_PID=
    trap session_end EXIT
    session_isolate
}

# Gives the session an empty home and XDG directories of its own, and forgets
# any display, bus or desktop of the caller's.
session_isolate() {
    mkdir -m 700 "$SESSION_DIR/home" "$SESSION_DIR/runtime"
    mkdir -p "$SESSION_DIR/home/.config" "$SESSION_DIR/home/.cache" "$SESSION_DIR/home/.local/share"
    export HOME=$SESSION_DIR/home
    export XDG_RUNTIME_DIR=$SESSION_DIR/runtime
    export XDG_CONFIG_HOME=$HOME/.config
    export XDG_CACHE_HOME=$HOME/.cache
    export XDG_DATA_HOME=$HOME/.local/share
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS \
        SESSION_MANAGER DESKTOP_SESSION XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
        XDG_SESSION_DESKTOP XDG_SESSION_ID
}

session_end() {
    local pid
    for pid in "${SESSION_PIDS[@]}"; do
        session_owns "$pid" && kill -- "-$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$SESSION_DIR"
}

# Whether the process group led by PID is still the session's own. Process
# numbers wrap quickly on a busy machine, so the number of a leader that has
# ended may lead another session's group by now. A number nothing holds is
# safe: the kernel gives no new process the number of a group that lives.
session_owns() {
    local stat
    [ -e "/proc/$1" ] || return 0
    grep -qzxF "HOME=$HOME" "/proc/$1/environ" 2>/dev/null && return 0
    # An ended leader not yet reaped keeps no environment, but is our child.
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    read -r _state ppid _ <<<"${stat##*) }"
    [ "$ppid" = "$$" ]
}

# Prints the message, which of the session's processes still run and their
# logs, then fails the test.
session_fail() {
    echo "FAIL: $*" >&2
    local pid log
    for pid in "${SESSION_PIDS[@]}"; do
        if session_process_ended "$pid"; then
            echo "--- process $pid has ended" >&2
        else
            echo "--- process $pid runs: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
        fi
    done
    for log in "$SESSION_DIR"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log"):" >&2
        tail -n 40 "$log" >&2
    done
    exit 1
}

# session_spawn NAME COMMAND...: starts the command in the background in its
# own process group, output in $SESSION_DIR/NAME.log; its id in SESSION_LAST_PID.
session_spawn() {
    local name=$1
    shift
    setsid "$@" >"$SESSION_DIR/$name.log" 2>&1 &
    SESSION_LAST_PID=$!
    SESSION_PIDS+=("$SESSION_LAST_PID")
}

# session_start_display DEPTH [WIDTHxHEIGHT]: a private Xvfb on a free display.
# It never resets: a server whose last client leaves resets itself and hangs
# up on whoever connects meanwhile, as a window manager started just after a
# look at the root window would.
session_start_display() {
    local depth=$1 size=${2:-1280x1024}
    exec {fd}>"$SESSION_DIR/display"
    setsid Xvfb -displayfd "$fd" -screen 0 "${size}x${depth}" -nolisten tcp -noreset >"$SESSION_DIR/xvfb.log" 2>&1 &
    SESSION_PIDS+=("$!")
    exec {fd}>&-
    eventually test -s "$SESSION_DIR/display" || session_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$SESSION_DIR/display")"
}

# Whether a window manager runs: the window it names in
# _NET_SUPPORTING_WM_CHECK still exists (a dead one leaves the property behind).
session_wm_runs() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

# The command that starts a window manager bare, replacing a running one.
# Those that keep their settings behind a session bus get a bus of their own,
# which ends with them.
session_wm_command() {
    case $1 in
        icewm) echo icewm --replace ;;
        openbox) echo openbox --replace --sm-disable ;;
        xfwm4) echo dbus-run-session -- xfwm4 --replace --compositor=off --sm-client-disable ;;
        mutter) echo dbus-run-session -- mutter --x11 --replace --sm-disable ;;
        kwin) echo dbus-run-session -- kwin_x11 --replace ;;
        metacity) echo dbus-run-session -- metacity --replace --sm-disable ;;
        fluxbox) echo fluxbox ;;
        *) return 1 ;;
    esac
}

# session_start_wm NAME: starts the window manager (none: nothing) and waits
# until it manages windows. A running one is replaced.
session_start_wm() {
    SESSION_WM=$1
    [ "$1" = none ] && return 0
    local command old_check=
    command=$(session_wm_command "$1") || session_fail "unknown window manager $1"
    # A running one is replaced once the root names another check window. What
    # a dead one left names a window that is gone, whose id the new one may
    # well be given again.
    if session_wm_runs; then
        old_check=$(xprop -root _NET_SUPPORTING_WM_CHECK)
    fi
    # shellcheck disable=SC2086
    session_spawn "wm-$1" $command
    SESSION_WM_PID=$SESSION_LAST_PID
    wm_started() { session_wm_runs && [ "$(xprop -root _NET_SUPPORTING_WM_CHECK)" != "$old_check" ]; }
    SESSION_WAIT=30 eventually wm_started || session_fail "$1 did not start"
}

# Ends the window manager the session started last, as if it crashed.
session_kill_wm() {
    [ -n "$SESSION_WM_PID" ] || return 0
    kill -KILL -- "-$SESSION_WM_PID" 2>/dev/null || true
    wait "$SESSION_WM_PID" 2>/dev/null || true
    SESSION_WM_PID=
    eventually session_wm_gone || session_fail "the window manager did not end"
}
session_wm_gone() { ! session_wm_runs; }

# session_expect_exit PID NAME: the process ends, successfully (a child that
# ended stays a zombie until waited for).
session_expect_exit() {
    eventually session_process_ended "$1" || session_fail "$2 did not end"
    wait "$1" || session_fail "$2 ended with an error"
}
session_process_ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    [[ ${stat##*) } == Z* ]]
}

# session_find_window NAME_REGEX: the id of the first visible window whose name
# matches. A program's first window can take long to come on a busy machine.
session_find_window() {
    timeout "${SESSION_WAIT:-30}" xdotool search --sync --onlyvisible --name "$1" | head -n1
}

# session_screenshot WINDOW FILE: the window's pixels as a PNG file.
session_screenshot() {
    import -window "$1" "$2" 2>/dev/null
}

# session_same_pixels FILE EXPECTED [FUZZ]: whether two pictures have the same
# size and pixels; FUZZ (e.g. 3%) lets each channel differ that much, for
# displays that cannot show every colour.
session_same_pixels() {
    local differing
    differing=$(compare -metric AE ${3:+-fuzz "$3"} "$1" "$2" null: 2>&1) || true
    [ "$differing" = 0 ]
}

# session_geometry WINDOW: "X Y WIDTH HEIGHT" of the window on the root window.
session_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}
