#!/usr/bin/env bash
# Corvex on a real display under a window manager, used as a user uses it:
# cards dealt by clicking the card panel, Calculate, Undo, New, the three ways
# to switch the layout (the maximize box, a double click on the caption, a
# maximize request from outside), minimize by its own box and restore, the
# help window over the main window with its flags, Home, and Esc and the close
# box to end it. Each screen the program shows is compared pixel for pixel with
# the headless render of the same actions, whose figures the headless tests
# check against an independent count.
# Usage: corvex_under_wm.sh <window manager> <corvex> <corvex_headless>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../winlayer/x11/display_session.sh"
source "$here/corvex_driver.sh"

wm=$1
corvex=$2
headless=$3

session_begin
expected=$SESSION_DIR/expected
mkdir -p "$expected"

# What each screen must look like, drawn by the program itself without a display.
"$headless" shot="$expected/start.png" \
    "deal=As Ks Qd Qc" shot="$expected/dealt.png" \
    click=1000 shot="$expected/counted.png" \
    click=1086 "deal=As Ks Qd" click=1084 shot="$expected/undone.png" \
    click=1086 syscommand=0xF030 shot="$expected/compact.png" \
    syscommand=0xF030 click=1090 shot="$expected/help.png" \
    click=1114 shot="$expected/help-japanese.png" \
    click=1 "deal=2h" shot="$expected/after-help.png" \
    >"$SESSION_DIR/headless.log" 2>&1 || session_fail "headless render"

session_start_display 24
session_start_wm "$wm"

# Home starts the desktop's opener: a stand-in on PATH records its arguments.
mkdir -p "$SESSION_DIR/bin"
cat >"$SESSION_DIR/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$#" "\$@" >>"$SESSION_DIR/opened"
EOF
chmod +x "$SESSION_DIR/bin/xdg-open"

deal() { deal_into "$main" "$@"; }

start_corvex() {
    PATH="$SESSION_DIR/bin:$PATH" session_spawn "corvex$1" "$corvex"
    corvex_pid=$SESSION_LAST_PID
    main=$(session_find_window "^       Corvex\$") || session_fail "the main window did not appear"
    [ -n "$main" ] || session_fail "the main window did not appear"
}

start_corvex 1
xprop -id "$main" _NET_WM_NAME | grep -q '= "       Corvex"$' || session_fail "caption: $(xprop -id "$main" _NET_WM_NAME)"
read -r _ _ width height < <(session_geometry "$main")
[ "$width $height" = "595 455" ] || session_fail "the table layout is ${width}x${height}"
expect_screen "$main" start

# A heads-up deal, counted.
deal As Ks Qd Qc
expect_screen "$main" dealt
click_at "$main" "$CALCULATE"
expect_screen "$main" counted

# New, then Undo takes the last card back.
click_at "$main" "$NEW"
expect_screen "$main" start
deal As Ks Qd
click_at "$main" "$UNDO"
expect_screen "$main" undone

# Each way to switch the layout switches it once, to a new deal: the window
# keeps its corner, takes the other layout's size and is never left maximized.
layout=table
not_maximized() { ! xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED; }
switch_layout() {
    local left top width height nleft ntop screen size
    read -r left top width _ < <(session_geometry "$main")
    case $1 in
        box) click_at "$main" "$(maximize_box "$width")" ;;
        caption) xdotool mousemove --window "$main" ${CAPTION% *} ${CAPTION#* } click --repeat 2 --delay 80 1 ;;
        request) wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz ;;
    esac
    if [ "$layout" = table ]; then
        layout=compact screen=compact size="240 480"
    else
        layout=table screen=start size="595 455"
    fi
    eventually not_maximized || session_fail "$1: the window stayed maximized"
    expect_screen "$main" "$screen"
    read -r nleft ntop width height < <(session_geometry "$main")
    [ "$width $height" = "$size" ] || session_fail "$1: the $layout layout is ${width}x${height}"
    [ "$nleft $ntop" = "$left $top" ] || session_fail "$1: the switch moved the window from $left,$top to $nleft,$ntop"
}
click_at "$main" "$NEW"
for how in box caption request; do
    switch_layout "$how"
    switch_layout "$how"
done

# Its own minimize box minimizes it; restored, it comes back whole.
click_at "$main" "$(minimize_box 595)"
minimized() { xprop -id "$main" WM_STATE | grep -q 'Iconic'; }
eventually minimized || session_fail "the window did not minimize"
# The window manager has the program's icon to show for it.
xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || session_fail "no icon for the minimized window"
wmctrl -i -a "$main"
expect_screen "$main" start

# Help: modal over the main window; a flag shows its language; OK closes it.
click_at "$main" "$HELP"
help=$(session_find_window "^ +Help\$") || session_fail "the help window did not appear"
[ -n "$help" ] || session_fail "the help window did not appear"
expect_screen "$help" help
# Centred over the main window, then pushed inside the work area, where the
# program put it.
read -r left top width height < <(session_geometry "$main")
read -r _ _ help_width help_height < <(session_geometry "$help")
read -r area_left area_top area_width area_height < <(xprop -root _NET_WORKAREA 2>/dev/null |
    sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p' | grep . || echo 0 0 1280 1024)
# clamp VALUE LOW HIGH, LOW winning
clamp() {
    local value=$1
    (( value > $3 )) && value=$3
    (( value < $2 )) && value=$2
    echo "$value"
}
help_left=$(clamp $((left + width / 2 - help_width / 2)) "$area_left" $((area_left + area_width - help_width)))
help_top=$(clamp $((top + height / 2 - help_height / 2)) "$area_top" $((area_top + area_height - help_height)))
help_placed() { [ "$(session_geometry "$help")" = "$help_left $help_top $help_width $help_height" ]; }
eventually help_placed || session_fail "the help window is at $(session_geometry "$help"), not at $help_left,$help_top"
click_at "$main" "$(card_place 2h)"   # the main window takes no input meanwhile
click_at "$help" "$(client $((48 * 9 + 24)) 14)"   # Japan, tenth in the flag row
expect_screen "$help" help-japanese
click_at "$help" "$(client 349 580)"   # OK
gone() { ! xdotool search --onlyvisible --name "^ +Help\$" >/dev/null 2>&1; }
eventually gone || session_fail "the help window did not close"
deal 2h
expect_screen "$main" after-help

# Home hands the home page to the desktop's opener, once per click.
click_at "$main" "$HOME_SITE"
opened_once() { [ "$(cat "$SESSION_DIR/opened" 2>/dev/null)" = "$(printf '1\nhttp://www.corvex.example/')" ]; }
eventually opened_once || session_fail "the opener got: $(cat "$SESSION_DIR/opened" 2>/dev/null)"

# Esc ends the program.
xdotool windowactivate --sync "$main" key Escape 2>/dev/null || xdotool key --window "$main" Escape
session_expect_exit "$corvex_pid" Corvex

# So does the close box.
start_corvex 2
click_at "$main" "$(close_box 595)"
session_expect_exit "$corvex_pid" Corvex
echo "Corvex under $wm: passed"
