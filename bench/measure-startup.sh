#!/usr/bin/env bash
# Measures Corvex's start: time from exec to its first frame on screen and
# its peak resident memory, over several runs on a private Xvfb with no
# window manager (what is measured is the program, not a window manager).
# Usage: bench/measure-startup.sh [build directory] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}
source "$(dirname "$0")/private-display.sh"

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
