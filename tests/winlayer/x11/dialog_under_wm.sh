#!/usr/bin/env bash
# End-to-end run of the X11 backend under one window manager, started bare on
# a private Xvfb: the test dialog maps undecorated with the frame the layer
# draws, equal pixel for pixel to the headless render; its caption boxes,
# caption drag and double click, the window manager's maximize, minimize and
# close requests, and a modal message box, all driven with xdotool and wmctrl.
# Usage: dialog_under_wm.sh <window manager> <x11_test_dialog> <x11_test_dialog_headless>
set -euo pipefail

wm=$1
app=$2
headless=$3
here=$(dirname "$0")
source "$here/display_session.sh"
source "$here/test_dialog_driver.sh"

session_begin
session_start_display 24
session_start_wm "$wm"
start_dialog
main=$DIALOG

# --- Hints: no decorations from the window manager, a fixed outer size, the icon.
props=$(xprop -id "$main")
grep -q '^_NET_WM_NAME(UTF8_STRING) = "       X11 Test"' <<<"$props" || session_fail "caption: $props"
grep -q 'program specified minimum size: 310 by 185' <<<"$props" || session_fail "minimum size: $props"
grep -q 'program specified maximum size: 310 by 185' <<<"$props" || session_fail "maximum size: $props"
grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x0,' <<<"$props" || session_fail "Motif hints: $props"
grep -q 'Icon (32 x 32)' <<<"$props" || session_fail "icon: $props"
grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$props" || session_fail "window type: $props"
if grep -q '^_NET_FRAME_EXTENTS' <<<"$props"; then
    grep -q '^_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0' <<<"$props" || session_fail "decorated: $props"
fi

# --- The screen shows the headless render at the template's place, with
# nothing of the window manager's around it.
"$headless" "$SESSION_DIR/headless.png" >/dev/null || session_fail "headless render"
expect_place 0 0 310 185
screen_shows() {
    import -window root -crop 310x185+0+0 +repage "$SESSION_DIR/screen.png" 2>/dev/null &&
        session_same_pixels "$SESSION_DIR/screen.png" "$1"
}
eventually screen_shows "$SESSION_DIR/headless.png" ||
    session_fail "the screen differs from the headless render: $(compare -metric AE "$SESSION_DIR/screen.png" "$SESSION_DIR/headless.png" null: 2>&1)"
session_screenshot "$main" "$SESSION_DIR/window.png"
session_same_pixels "$SESSION_DIR/window.png" "$SESSION_DIR/headless.png" || session_fail "the window's pixels differ"
[ -z "${SCREENSHOT_DIR:-}" ] || cp "$SESSION_DIR/window.png" "$SCREENSHOT_DIR/dialog-$wm.png"

# --- Maximize: our box, a double click on the caption and a request from
# outside each reach the dialog as one system command, which it refuses; the
# window keeps its size and is never left maximized.
click_at "$main" "$MAXIMIZE_BOX"
expect_exactly "syscommand 0xF030 " 1
xdotool mousemove --window "$main" 150 12 click --repeat 2 --delay 80 1
expect_exactly "syscommand 0xF032 " 1
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
expect_exactly "syscommand 0xF030 " 2
not_maximized() { ! xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED; }
eventually not_maximized || session_fail "left maximized"
expect_place 0 0 310 185

# --- A size given from outside does not stay: the dialog has a fixed size.
# Nor does fullscreen, which it never is.
xdotool windowsize "$main" 1 1
expect_place 0 0 310 185
wmctrl -i -r "$main" -b add,fullscreen
not_fullscreen() { ! xprop -id "$main" _NET_WM_STATE | grep -q FULLSCREEN; }
eventually not_fullscreen || session_fail "left fullscreen"
expect_place 0 0 310 185
expect_exactly "syscommand 0xF030 " 2

# --- Dragging the caption moves the window, and the dialog knows where it is.
drag_caption "$main" 40 30
eventually has_place "$main" 40 30 310 185 || session_fail "the caption drag left the window at $(session_geometry "$main")"
click_at "$main" "$MOVE_BUTTON"
expect_report "move 310x185 at 47,35"
expect_place 47 35 310 185

# --- Changing the outer size keeps the corner: ten presses, no drift.
for n in $(seq 10); do
    click_at "$main" "$RESIZE_BUTTON"
    expect_report "resize" "$n"
done
expect_report "resize 420x260 at 47,35"
expect_place 47 35 310 185

# --- Minimize with our box, restore from outside: IsIconic follows, and the
# window comes back as it was.
session_screenshot "$main" "$SESSION_DIR/before.png"
click_at "$main" "$MINIMIZE_BOX"
expect_report "syscommand 0xF020 iconic 1"
# The window manager shows the icon the minimized dialog painted, one picture
# in place of the big and small icons it was given.
icon_painted() { [ "$(xprop -id "$main" _NET_WM_ICON | grep -c 'Icon (32 x 32)')" -eq 1 ]; }
eventually icon_painted || session_fail "the minimized window's icon is not the painted one"
wmctrl -i -a "$main"
expect_report "syscommand 0xF120 iconic 0"
restored() { session_screenshot "$main" "$SESSION_DIR/after.png" && session_same_pixels "$SESSION_DIR/after.png" "$SESSION_DIR/before.png"; }
eventually restored || session_fail "the restored window differs from what it showed before"

# --- A message box: framed by the layer, modal, transient for the dialog. A
# click on the disabled dialog, or its activation, hands the keyboard to the
# box, whose Return still closes it; the dialog takes no click meanwhile. Its
# close box closes it too.
open_message_box
[ -z "${SCREENSHOT_DIR:-}" ] || session_screenshot "$BOX" "$SCREENSHOT_DIR/message-box-$wm.png"
xprop -id "$BOX" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" || session_fail "message box not transient"
xprop -id "$BOX" _MOTIF_WM_HINTS | grep -q '0x3, 0x24, 0x0,' || session_fail "message box decorated by the window manager"
box_focused() { [ "$(xdotool getwindowfocus)" = "$BOX" ]; }
click_at "$main" "$RESIZE_BUTTON"
eventually box_focused || session_fail "a click left the keyboard with the disabled dialog"
wmctrl -i -a "$main"
sleep 0.5
eventually box_focused || session_fail "activation left the keyboard with the disabled dialog"
xdotool key --clearmodifiers Return
expect_report "message box closed 1"
expect_exactly "resize" 10
open_message_box
box_width=$(session_geometry "$BOX" | cut -d' ' -f3)
xdotool mousemove --window "$BOX" $((box_width - 13)) 12 click 1
expect_report "message box closed 1" 2

# --- Our close box ends the dialog as Esc does.
click_at "$main" "$CLOSE_BOX"
expect_report "^cancel"
expect_exit

# --- So does the window manager's close request, in a second run.
start_dialog
wmctrl -i -c "$DIALOG"
expect_report "^cancel"
expect_exit
echo "display tests under $wm passed"
