#!/usr/bin/env bash
# Measures a switch of layout: time from a click on the maximize box to the
# other layout's finished frame on screen, both ways, over several switches
# on a private Xvfb with no window manager.
# Usage: bench/measure-switch.sh [build directory] [switches each way]
set -euo pipefail
build=${1:-build/release}
each=${2:-20}
source "$(dirname "$0")/private-display.sh"

"$build/bench/switch_probe" $((2 * each)) "$build/corvex" >"$work/runs"
for layout in compact table; do
    ms=$(grep "^$layout-ms " "$work/runs" | cut -d' ' -f2 | sort -n)
    count=$(wc -l <<<"$ms")
    middle=$(( (count + 1) / 2 ))
    echo "to the $layout layout, $count switches: median $(sed -n "${middle}p" <<<"$ms") ms" \
         "(min $(head -n1 <<<"$ms"), max $(tail -n1 <<<"$ms"))"
done
