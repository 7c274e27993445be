# Driving the display tests' dialog (tests/winlayer/x11/TestDialog.cpp) in a display
# session (display_session.sh, sourced first). The dialog reports what reaches
# it, one line each, in its log; $app names its program.

# Places in the dialog's outer window (310 x 185 at first): the frame is 5
# pixels wide at the sides and 24 at the top, caption boxes are 16 x 14 from y = 5.
MESSAGE_BUTTON="65 50"
RESIZE_BUTTON="170 50"
MOVE_BUTTON="260 50"
MINIMIZE_BOX="263 12"
MAXIMIZE_BOX="279 12"
CLOSE_BOX="297 12"
CAPTION="150 12"

DIALOG_RUNS=0

# Starts the dialog; its window in DIALOG, its process in DIALOG_PID, its reports in LOG.
start_dialog() {
    DIALOG_RUNS=$((DIALOG_RUNS + 1))
    session_spawn "dialog$DIALOG_RUNS" "$app"
    DIALOG_PID=$SESSION_LAST_PID
    LOG=$SESSION_DIR/dialog$DIALOG_RUNS.log
    DIALOG=$(session_find_window "X11 Test") || session_fail "the dialog did not appear"
    [ -n "$DIALOG" ] || session_fail "the dialog did not appear"
}

reported() { [ "$(grep -c -- "$1" "$LOG" || true)" -ge "$2" ]; }
expect_report() { eventually reported "$1" "${2:-1}" || session_fail "no report '$1' (${2:-1} times)"; }

# Waits for the report, lets late duplicates arrive, and counts exactly.
expect_exactly() {
    expect_report "$1" "$2"
    sleep 1
    local count
    count=$(grep -c -- "$1" "$LOG" || true)
    [ "$count" -eq "$2" ] || session_fail "'$1' reported $count times instead of $2"
}

# click_at WINDOW "X Y": a click at a place of the window's outer window.
click_at() {
    local x y
    read -r x y <<<"$2"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# Whether the window is at X Y with size WIDTH HEIGHT on the screen.
has_place() {
    [ "$(session_geometry "$1")" = "$2 $3 $4 $5" ]
}

# The dialog is at X Y with size WIDTH HEIGHT, and stays there.
expect_place() {
    eventually has_place "$DIALOG" "$@" || session_fail "dialog at $(session_geometry "$DIALOG") instead of $*"
}

# drag_caption WINDOW DX DY: presses on the caption and moves the pointer by
# (DX, DY) in steps, as a hand does, before releasing.
drag_caption() {
    local x y cx cy step
    read -r x y _ < <(session_geometry "$1")
    read -r cx cy <<<"$CAPTION"
    xdotool mousemove $((x + cx)) $((y + cy)) mousedown 1
    sleep 0.2
    for step in 1 2 3 4; do
        xdotool mousemove $((x + cx + $2 * step / 4)) $((y + cy + $3 * step / 4))
        sleep 0.1
    done
    xdotool mouseup 1
}

# Opens the message box from the dialog; its window in BOX.
open_message_box() {
    click_at "$DIALOG" "$MESSAGE_BUTTON"
    BOX=$(session_find_window "^$(basename "$app")\$") || session_fail "no message box"
    [ -n "$BOX" ] || session_fail "no message box"
}

# The dialog's program ends, successfully.
expect_exit() {
    session_expect_exit "$DIALOG_PID" "the program"
}
