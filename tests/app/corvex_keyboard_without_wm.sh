#!/usr/bin/env bash
# Keys on a display without a window manager go where the user works, as the
# server sends them by itself: to the window under the pointer. Two copies of
# Corvex side by side: Esc ends the copy that was clicked and pointed at, the
# other runs on, either way round. A plain X client beside Corvex receives
# what is typed into it, Esc included, while Corvex runs on. Inside Corvex the
# window that takes input has the keys wherever over Corvex the pointer is:
# Return answers its message box with the pointer on the main window.
# Usage: corvex_keyboard_without_wm.sh <corvex>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../winlayer/x11/display_session.sh"
source "$here/corvex_driver.sh"

corvex=$1

session_begin
session_start_display 24
session_start_wm none

# start_copy NAME: a copy of Corvex; its process in NAME_pid, its main window in NAME.
start_copy() {
    session_spawn "$1" "$corvex"
    local pid=$SESSION_LAST_PID window
    window=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^       Corvex\$" | head -n1) || true
    [ -n "$window" ] || session_fail "copy $1 did not appear"
    printf -v "$1" %s "$window"
    printf -v "${1}_pid" %s "$pid"
}
runs() { ! session_process_ended "$1"; }
expect_runs() { sleep 1; runs "$1" || session_fail "$2 ended"; }

# Two copies open at the same place; the second is dragged by its caption to
# the lower right, the first one shows again.
start_copy first
start_copy second
xdotool mousemove 100 12 mousedown 1 mousemove 300 200 mousemove 600 400 mousemove 700 502 mouseup 1
moved() { [ "$(session_geometry "$second")" = "600 490 595 455" ]; }
eventually moved || session_fail "the second copy is at $(session_geometry "$second")"

# A card of the first copy clicked, then Esc: the first one ends.
click_at "$first" "$(card_place As)"
xdotool key Escape
session_expect_exit "$first_pid" "the first copy"
expect_runs "$second_pid" "the second copy"

# The other way round: a third copy opens where the first one was; a card of
# the second copy clicked, then Esc: the second one ends.
start_copy third
click_at "$second" "$(card_place Ks)"
xdotool key Escape
session_expect_exit "$second_pid" "the second copy"
expect_runs "$third_pid" "the third copy"

# A plain X client beside Corvex gets what is typed into it.
session_spawn xev xev -geometry 300x200+700+600 -event keyboard
keys_typed=$SESSION_DIR/xev.log
xev_window=$(session_find_window "^Event Tester\$") || session_fail "xev did not appear"
[ -n "$xev_window" ] || session_fail "xev did not appear"
xdotool mousemove --window "$xev_window" 150 100 click 1
xdotool type hello
xdotool key Return Escape
# The keys pressed, by name, from xev's report.
pressed() { grep -A2 '^KeyPress' "$keys_typed" | grep -o 'keysym 0x[0-9a-f]*, [A-Za-z]*' | sed 's/.*, //' | tr '\n' ' '; }
typed() { [ "$(pressed)" = "h e l l o Return Escape " ]; }
eventually typed || session_fail "xev got: $(pressed)"
expect_runs "$third_pid" "Corvex, while keys were typed into another client,"

# Back over Corvex: Calculate with no cards dealt opens a message box over the
# main window; Return, with the pointer on the main window beside the box,
# answers it, and Esc then ends the program.
click_at "$third" "$CALCULATE"
box=$(session_find_window "^Corvex\$") || session_fail "no message box"
[ -n "$box" ] || session_fail "no message box"
read -r x y <<<"$(card_place 2s)"
xdotool mousemove --window "$third" "$x" "$y"
xdotool key Return
box_gone() { ! xdotool search --onlyvisible --name "^Corvex\$" >/dev/null 2>&1; }
eventually box_gone || session_fail "Return did not answer the message box"
xdotool key Escape
session_expect_exit "$third_pid" "the third copy"
echo "Corvex's keyboard without a window manager: passed"
