#!/usr/bin/env bash
# Corvex on a display without a window manager, where nothing but the program
# brings back a window that lies off the screen: dragged by the right end of
# its caption to the screen's left edge, the window is held where a square of
# its caption still shows, and the maximize box, still on the screen, switches
# to the compact layout, which would lie wholly off the screen at the same
# corner: it comes in by the least that shows a square of its own caption,
# whose left end 19 - 185 places at x = -166, and can be dragged back.
# Usage: corvex_without_wm.sh <corvex>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../winlayer/x11/display_session.sh"

corvex=$1

session_begin
session_start_display 24
session_start_wm none
session_spawn corvex "$corvex"
corvex_pid=$SESSION_LAST_PID
main=$(session_find_window "^       Corvex\$") || session_fail "the main window did not appear"
[ -n "$main" ] || session_fail "the main window did not appear"

placed() { [ "$(session_geometry "$main")" = "$*" ]; }
expect_place() { eventually placed "$@" || session_fail "the window is at $(session_geometry "$main") instead of $*"; }
expect_place 0 0 595 455

# The table layout's caption runs from x = 3 to its minimize box at 540: a
# press at 535, dragged to the screen's edge, would leave 5 pixels of it.
xdotool mousemove 535 12 mousedown 1 mousemove 400 12 mousemove 200 12 mousemove 0 12 mouseup 1
expect_place -521 0 595 455

# Its maximize box, 31 pixels in from the right, is still on the screen.
xdotool mousemove $((595 - 31 - 521)) 12 click 1
expect_place -166 0 240 480

# What shows of the caption takes the window back.
xdotool mousemove 5 12 mousedown 1 mousemove 100 12 mousemove 300 12 mouseup 1
expect_place 129 0 240 480

xdotool key Escape  # the window under the pointer has the keyboard
session_expect_exit "$corvex_pid" Corvex
echo "Corvex without a window manager: passed"
