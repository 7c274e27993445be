#!/usr/bin/env bash
# Corvex while mutter takes the display over: from xfwm4, from icewm and where
# no window manager ran. Once mutter has it, the first click on the window,
# which both activates it and starts a count, is Calculate: the screen, where
# mutter composites the window, must come to show the counted deal, as the
# window's own pixels do. mutter once kept an older frame there (the deal
# without figures, or the busy strip) in most such takeovers, so the takeover
# is repeated.
# Usage: corvex_taken_over_by_mutter.sh <corvex> <corvex_headless>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../winlayer/x11/display_session.sh"
source "$here/corvex_driver.sh"

corvex=$1
headless=$2

session_begin
expected=$SESSION_DIR/expected
mkdir -p "$expected"
"$headless" "deal=As Ks Qd Qc" shot="$expected/dealt.png" click=1000 shot="$expected/counted.png" \
    >"$SESSION_DIR/headless.log" 2>&1 || session_fail "headless render"

session_start_display 24
session_start_wm none
session_spawn corvex "$corvex"
main=$(session_find_window "^       Corvex\$") || session_fail "the main window did not appear"
[ -n "$main" ] || session_fail "the main window did not appear"

# What mutter shows where the window is.
screen_shows() {
    local left top width height
    read -r left top width height < <(session_geometry "$main")
    import -window root -crop "${width}x${height}+$left+$top" +repage "$SESSION_DIR/screen.png" 2>/dev/null &&
        session_same_pixels "$SESSION_DIR/screen.png" "$1"
}

round=0
for first in xfwm4 xfwm4 xfwm4 xfwm4 xfwm4 xfwm4 icewm icewm none none; do
    round=$((round + 1))
    if [ "$first" = none ]; then session_kill_wm; else session_start_wm "$first"; fi
    click_at "$main" "$NEW"
    deal_into "$main" As Ks Qd Qc
    expect_screen "$main" dealt
    session_start_wm mutter
    sleep 1.5   # mutter has taken the window over, unfocused
    click_at "$main" "$CALCULATE"
    expect_screen "$main" counted
    eventually screen_shows "$expected/counted.png" ||
        session_fail "round $round, taken over from $first: the screen keeps an older frame" \
            "($(compare -metric AE "$SESSION_DIR/screen.png" "$expected/counted.png" null: 2>&1) pixels differ)"
done
echo "Corvex taken over by mutter: passed"
