#!/usr/bin/env bash
# The test dialog while its window manager changes: replaced by another one
# while the dialog runs, then dying while the dialog is minimized, then
# starting again. Whether the dead one left the window unmapped (the server
# maps it again) or mapped but undrawn (mutter, with no event at all), the
# dialog is shown, restored with its frame repainted and takes input, and the
# window manager that starts next finds it a normal window, not a minimized
# one. The dialog keeps its place, its size and its frame throughout.
# Usage: dialog_wm_replaced.sh <x11_test_dialog> <first window manager> <second window manager>
set -euo pipefail

app=$1
first=$2
second=$3
here=$(dirname "$0")
source "$here/display_session.sh"
source "$here/test_dialog_driver.sh"

session_begin
session_start_display 24
session_start_wm "$first"
start_dialog
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 7,5"

# --- Replaced while the dialog runs.
session_start_wm "$second"
expect_place 7 5 310 185
# Undecorated where it was: the screen there shows the window's own pixels.
screen_shows_window() {
    session_screenshot "$DIALOG" "$SESSION_DIR/window.png" &&
        import -window root -crop "310x185+$1+$2" +repage "$SESSION_DIR/screen.png" 2>/dev/null &&
        session_same_pixels "$SESSION_DIR/screen.png" "$SESSION_DIR/window.png"
}
eventually screen_shows_window 7 5 || session_fail "after the replacement the window is not shown as it is"
click_at "$DIALOG" "$MAXIMIZE_BOX"
expect_exactly "syscommand 0xF030 " 1
wmctrl -i -r "$DIALOG" -b add,maximized_vert,maximized_horz
expect_exactly "syscommand 0xF030 " 2
expect_place 7 5 310 185
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 14,10"
expect_place 14 10 310 185

# --- The window manager dies while the dialog is minimized by its own box.
session_screenshot "$DIALOG" "$SESSION_DIR/before.png"
click_at "$DIALOG" "$MINIMIZE_BOX"
expect_report "syscommand 0xF020 iconic 1"
minimized() { xprop -id "$DIALOG" WM_STATE | grep -q Iconic; }
eventually minimized || session_fail "$second did not minimize the dialog"
session_kill_wm
expect_report "syscommand 0xF120 iconic 0"
expect_place 14 10 310 185
# Shown with its frame drawn anew (no box left pressed), and nothing left
# that would minimize it again.
shows_before() {
    session_screenshot "$DIALOG" "$SESSION_DIR/after.png" &&
        session_same_pixels "$SESSION_DIR/after.png" "$SESSION_DIR/before.png"
}
eventually shows_before || session_fail "the restored window differs from what it showed before"
eventually screen_shows_window 14 10 || session_fail "the restored window is not on the screen"
state_normal() {
    xprop -id "$DIALOG" WM_STATE | grep -q 'window state: Normal' &&
        ! xprop -id "$DIALOG" _NET_WM_STATE | grep -q HIDDEN
}
eventually state_normal || session_fail "a minimized state stayed: $(xprop -id "$DIALOG" WM_STATE _NET_WM_STATE)"
# It takes clicks and keys.
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 21,15"
expect_place 21 15 310 185
xdotool key --clearmodifiers Return
expect_report "^ok"

# --- The window manager starts again and takes the window over as it is.
session_start_wm "$second"
expect_place 21 15 310 185
eventually screen_shows_window 21 15 || session_fail "$second did not show the window as it is"
eventually state_normal || session_fail "$second minimized the window again"
click_at "$DIALOG" "$CLOSE_BOX"
expect_report "^cancel"
expect_exit
echo "window manager replaced: passed"
