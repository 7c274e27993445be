# Sourced by the measuring scripts: starts a private Xvfb with no window
# manager (what is measured is the program, not a window manager), exports
# its DISPLAY and a scratch directory $work, and ends both on exit. It never
# resets, so a program started just after another ended is not hung up on.
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
