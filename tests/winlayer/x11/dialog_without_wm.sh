#!/usr/bin/env bash
# The test dialog on a display without a window manager: the place the program
# gives is the place it gets, however often it moves and resizes; places and
# sizes given from outside are followed and refused as a fixed-size window
# must; the frame works without anyone's help.
# Usage: dialog_without_wm.sh <x11_test_dialog> <x11_test_dialog_headless>
set -euo pipefail

app=$1
headless=$2
here=$(dirname "$0")
source "$here/display_session.sh"
source "$here/test_dialog_driver.sh"

session_begin
session_start_display 24
session_start_wm none
start_dialog

"$headless" "$SESSION_DIR/headless.png" >/dev/null || session_fail "headless render"
expect_place 0 0 310 185
shows_render() {
    session_screenshot "$DIALOG" "$SESSION_DIR/window.png" &&
        session_same_pixels "$SESSION_DIR/window.png" "$SESSION_DIR/headless.png"
}
eventually shows_render || session_fail "the window differs from the headless render"
[ -z "${SCREENSHOT_DIR:-}" ] || cp "$SESSION_DIR/window.png" "$SCREENSHOT_DIR/dialog-none.png"

# --- Ten moves and ten resizes by the program: each lands where it was asked.
for n in $(seq 10); do
    click_at "$DIALOG" "$MOVE_BUTTON"
    expect_report "move 310x185 at $((7 * n)),$((5 * n))"
    expect_place $((7 * n)) $((5 * n)) 310 185
    click_at "$DIALOG" "$RESIZE_BUTTON"
    expect_report "resize 420x260 at $((7 * n)),$((5 * n))"
    expect_place $((7 * n)) $((5 * n)) 420 260
    click_at "$DIALOG" "$RESIZE_BUTTON"
    expect_report "resize 310x185 at $((7 * n)),$((5 * n))"
    expect_place $((7 * n)) $((5 * n)) 310 185
done

# --- A move from outside becomes the dialog's place; a size from outside does not stay.
xdotool windowmove "$DIALOG" 200 150
expect_place 200 150 310 185
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 207,155"
xdotool windowsize "$DIALOG" 1 1
expect_place 207 155 310 185

# --- Another client writes a maximized state: one SC_MAXIMIZE, the state is
# taken back, and moves are still followed.
xprop -id "$DIALOG" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_MAXIMIZED_VERT
expect_exactly "syscommand 0xF030 " 1
state_cleared() { ! xprop -id "$DIALOG" _NET_WM_STATE | grep -q MAXIMIZED; }
eventually state_cleared || session_fail "the maximized state stayed"
xdotool windowmove "$DIALOG" 100 80
expect_place 100 80 310 185
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 107,85"

# --- The frame alone: the maximize box, a caption drag.
click_at "$DIALOG" "$MAXIMIZE_BOX"
expect_exactly "syscommand 0xF030 " 2
drag_caption "$DIALOG" 40 30
expect_place 147 115 310 185
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 154,120"

# --- Nothing can keep the window minimized: it comes back at once and takes input.
click_at "$DIALOG" "$MINIMIZE_BOX"
expect_report "syscommand 0xF020 iconic 1"
expect_report "syscommand 0xF120 iconic 0"
click_at "$DIALOG" "$MOVE_BUTTON"
expect_report "move 310x185 at 161,125"

# --- A message box takes the keyboard, also after a click on the disabled dialog.
open_message_box
click_at "$DIALOG" "$RESIZE_BUTTON"
box_focused() { [ "$(xdotool getwindowfocus)" = "$BOX" ]; }
eventually box_focused || session_fail "the message box does not have the keyboard"
xdotool key --clearmodifiers Return
expect_report "message box closed 1"
expect_exactly "resize" 20
# The keyboard comes back to the dialog, which answers Return with OnOK.
dialog_focused() { [ "$(xdotool getwindowfocus)" = "$DIALOG" ]; }
eventually dialog_focused || session_fail "the keyboard did not come back to the dialog"
xdotool key --clearmodifiers Return
expect_report "^ok"

click_at "$DIALOG" "$CLOSE_BOX"
expect_report "^cancel"
expect_exit
echo "without a window manager: passed"
