#!/usr/bin/env bash
# Measures Corvex's start: time from exec to its first frame on screen and
# its peak resident memory, over several runs on a private Xvfb with no
# window manager (what is measured is the program, not a window manager).
# Usage: bench/measure-startup.sh [build directory] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

# (300, 300) lies on the table's felt in the first frame.
for _ in $(seq "$runs"); do
    "$build/bench/startup_probe" 300 300 "$build/corvex"
done >"$work/runs"
ms=$(cut -d' ' -f2 "$work/runs" | sort -n)
kb=$(cut -d' ' -f4 "$work/runs" | sort -n)
middle=$(( (runs + 1) / 2 ))
echo "runs $runs: first frame median $(sed -n "${middle}p" <<<"$ms") ms" \
     "(min $(head -n1 <<<"$ms"), max $(tail -n1 <<<"$ms"));" \
     "peak resident memory median $(( $(sed -n "${middle}p" <<<"$kb") / 1024 )) MB"
