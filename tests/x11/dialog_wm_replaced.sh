#!/usr/bin/env bash
# The test dialog while its window manager changes: replaced by another one
# while the dialog runs, then dying while the dialog is minimized (the server
# maps the window again), then a new one starting. The dialog keeps its place,
# its size and its frame, and takes input throughout.
# Usage: dialog_wm_replaced.sh <x11_test_dialog>
set -euo pipefail

app=$1
here=$(dirname "$0")
source "$here/display_session.sh"
source "$here/test_dialog_driver.sh"

session_begin
session_start_display 24
session_start_wm icewm
start_dialog
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 7,5"

# --- Replaced while the dialog runs.
session_start_wm openbox
expect_place 7 5 310 185
# Undecorated where it was: the screen there shows the window's own pixels.
screen_shows_window() {
    session_screenshot "$DIALOG" "$SESSION_DIR/window.png" &&
        import -window root -crop 310x185+7+5 +repage "$SESSION_DIR/screen.png" 2>/dev/null &&
        session_same_pixels "$SESSION_DIR/screen.png" "$SESSION_DIR/window.png"
}
eventually screen_shows_window || session_fail "after the replacement the window is not shown as it is"
click_at "$DIALOG" "$MAXIMIZE_BOX"
expect_exactly "syscommand 0xF030 " 1
wmctrl -i -r "$DIALOG" -b add,maximized_vert,maximized_horz
expect_exactly "syscommand 0xF030 " 2
expect_place 7 5 310 185
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 14,10"
expect_place 14 10 310 185

# --- The window manager dies while the dialog is minimized: the server maps
# the window again, and the dialog is restored and takes input.
click_at "$DIALOG" "$MINIMIZE_BOX"
expect_report "syscommand 0xF020 iconic 1"
session_kill_wm
expect_report "syscommand 0xF120 iconic 0"
expect_place 14 10 310 185
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 21,15"
expect_place 21 15 310 185

# --- A new window manager takes the window over as it is.
session_start_wm icewm
expect_place 21 15 310 185
click_at "$DIALOG" "$CLOSE_BOX"
expect_report "^cancel"
expect_exit
echo "window manager replaced: passed"
