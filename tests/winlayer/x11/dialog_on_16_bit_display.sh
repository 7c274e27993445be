#!/usr/bin/env bash
# The test dialog on a display of 16 bits per pixel (5-6-5), under icewm: it
# appears, shows the headless render's colours as near as 16 bits can, and
# takes input.
# Usage: dialog_on_16_bit_display.sh <x11_test_dialog> <x11_test_dialog_headless>
set -euo pipefail

app=$1
headless=$2
here=$(dirname "$0")
source "$here/display_session.sh"
source "$here/test_dialog_driver.sh"

session_begin
session_start_display 16
session_start_wm icewm
start_dialog

"$headless" "$SESSION_DIR/headless.png" >/dev/null || session_fail "headless render"
# Five bits of red and blue lose up to half a step of 255/31: within 2%.
shows_render() {
    session_screenshot "$DIALOG" "$SESSION_DIR/window.png" &&
        session_same_pixels "$SESSION_DIR/window.png" "$SESSION_DIR/headless.png" 2%
}
eventually shows_render ||
    session_fail "the window differs from the headless render: $(compare -metric AE -fuzz 2% "$SESSION_DIR/window.png" "$SESSION_DIR/headless.png" null: 2>&1)"
[ -z "${SCREENSHOT_DIR:-}" ] || cp "$SESSION_DIR/window.png" "$SCREENSHOT_DIR/dialog-16-bit.png"

open_message_box
xdotool windowactivate --sync "$BOX" key --clearmodifiers Return
expect_report "message box closed 1"
click_at "$DIALOG" "$CLOSE_BOX"
expect_report "^cancel"
expect_exit
echo "16-bit display: passed"
