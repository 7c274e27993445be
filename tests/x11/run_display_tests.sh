#!/usr/bin/env bash
# End-to-end run of the X11 backend: a private Xvfb at 24 bits, icewm as the
# window manager, the test dialog driven with xdotool and wmctrl, and its
# pixels compared with the headless render of the same dialog.
# Usage: run_display_tests.sh <x11_test_dialog> <x11_test_dialog_headless>
set -euo pipefail

app=$1
headless=$2
work=$(mktemp -d)
log=$work/app.log
pids=()

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- what the dialog reported:" >&2
    cat "$log" >&2 2>/dev/null || true
    exit 1
}

# Polls a condition for up to ten seconds.
eventually() {
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

reported() { [ "$(grep -c -- "$1" "$log" || true)" -ge "$2" ]; }
expect_report() { eventually reported "$1" "${2:-1}" || fail "no report '$1' (${2:-1} times)"; }

# The frame of a managed client: left top right (the window manager's extents added).
frame_of() {
    local x y w h
    eval "$(xdotool getwindowgeometry --shell "$1")"
    x=$X; y=$Y; w=$WIDTH; h=$HEIGHT
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top _ <<<"$extents"
    echo "$((x - left)) $((y - top)) $((x + w + right))"
}

# --- Without a display the program ends at once and says nothing.
set +e
quiet=$(env -u DISPLAY timeout 10 "$app" 2>&1)
status=$?
set -e
[ "$status" -eq 0 ] || fail "without a display the program ended with $status"
[ -z "$quiet" ] || fail "without a display the program printed: $quiet"

# --- A private server (Xvfb picks a free display) and the window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
eventually test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# Pinned title buttons, right to left: close, maximize, minimize.
mkdir -p "$work/icewm"
cat >"$work/icewm/preferences" <<'PREFS'
TitleButtonsLeft="s"
TitleButtonsRight="xmi"
PREFS
ICEWM_PRIVCFG="$work/icewm" icewm >"$work/icewm.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
eventually wm_ready || fail "icewm did not start"

"$app" >"$log" 2>&1 &
app_pid=$!
pids+=($app_pid)
main=$(timeout 10 xdotool search --sync --onlyvisible --name "X11 Test" | head -n1) || fail "the dialog did not appear"

# --- Window manager hints.
props=$(xprop -id "$main")
grep -q '^_NET_WM_NAME(UTF8_STRING) = "       X11 Test"' <<<"$props" || fail "caption: $props"
grep -q 'program specified minimum size: 300 by 156' <<<"$props" || fail "minimum size: $props"
grep -q 'program specified maximum size: 300 by 156' <<<"$props" || fail "maximum size: $props"
grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x3c,' <<<"$props" || fail "Motif functions: $props"
grep -q 'Icon (32 x 32)' <<<"$props" || fail "icon: $props"
grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$props" || fail "window type: $props"
grep -q 'SKIP_TASKBAR' <<<"$props" && fail "the main window must have a taskbar entry"
# Template position: the frame's top-left corner at the screen's.
read -r left top right < <(frame_of "$main")
[ "$left $top" = "0 0" ] || fail "frame at $left,$top instead of 0,0"

# --- The X window shows exactly what the headless renderer draws.
"$headless" "$work/headless.png" >/dev/null || fail "headless render"
# Whether the X window now shows the pixels of the given PNG file.
shows() {
    import -window "$main" "$work/x11.png" 2>/dev/null &&
        [ "$(compare -metric AE "$work/x11.png" "$1" null: 2>&1)" = "0" ]
}
eventually shows "$work/headless.png" || fail "X window and headless render differ: $(compare -metric AE "$work/x11.png" "$work/headless.png" null: 2>&1)"

# --- A message box: modal, transient for the main window, closed by Enter.
xdotool mousemove --window "$main" 60 26 click 1
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$(basename "$app")\$" | head -n1) || fail "no message box"
xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" || fail "message box not transient for the main window"
# The owner takes no input while the box is up.
xdotool mousemove --window "$main" 165 26 click 1
xdotool windowactivate --sync "$box" key Return
expect_report "message box closed 1"
reported "resize" 1 && fail "the main window took a click while the message box was up"

# Esc closes a message box too.
xdotool mousemove --window "$main" 60 26 click 1
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$(basename "$app")\$" | head -n1) || fail "no second message box"
xdotool windowactivate --sync "$box" key Escape
expect_report "message box closed 1" 2

# --- Changing the outer size keeps the corner: ten presses, no drift.
read -r left0 top0 _ < <(frame_of "$main")
for n in $(seq 10); do
    xdotool mousemove --window "$main" 165 26 click 1
    expect_report "resize" "$n"
done
grep -q "resize 420x260 at 0,0" "$log" || fail "the larger size was not reported"
read -r left top right < <(frame_of "$main")
[ "$left $top" = "$left0 $top0" ] || fail "window drifted from $left0,$top0 to $left,$top"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "${WIDTH}x${HEIGHT}" = "300x156" ] || fail "client size ${WIDTH}x${HEIGHT} after ten presses"

# --- Enter reaches OnOK, which does not end this dialog.
xdotool windowactivate --sync "$main" key Return
expect_report "^ok"

# --- Maximize: the frame's button, then an EWMH request; both arrive as
# SC_MAXIMIZE, which the dialog refuses, and the window stays as it was.
not_maximized() { ! xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED; }
xdotool mousemove $((right - 41)) $((top + 10)) click 1
expect_report "syscommand 0xF030 iconic 0"
eventually not_maximized || fail "left maximized after the button"
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
expect_report "syscommand 0xF030 iconic 0" 2
eventually not_maximized || fail "left maximized after the request"
unchanged() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    [ "${WIDTH}x${HEIGHT}" = "300x156" ] && [ "$(frame_of "$main" | cut -d' ' -f1-2)" = "$left0 $top0" ]
}
eventually unchanged || fail "maximize changed the window"

# --- Minimize and restore: IsIconic follows, and the window comes back as it was.
import -window "$main" "$work/before.png"
xdotool windowminimize "$main"
expect_report "syscommand 0xF020 iconic 1"
wmctrl -i -a "$main"
expect_report "syscommand 0xF120 iconic 0"
eventually shows "$work/before.png" || fail "the restored window differs from what it showed before"

# --- The close button ends the dialog as Esc does.
read -r left top right < <(frame_of "$main")
xdotool mousemove $((right - 14)) $((top + 10)) click 1
expect_report "^cancel"
eventually bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end after closing"
wait "$app_pid" || fail "the program ended with an error"
echo "display tests passed"
