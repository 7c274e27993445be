#!/usr/bin/env bash
# Without a display the program ends at once and says nothing.
# Usage: dialog_without_display.sh <x11_test_dialog>
set -euo pipefail

app=$1
set +e
quiet=$(env -u DISPLAY timeout 10 "$app" 2>&1)
status=$?
set -e
if [ "$status" -ne 0 ]; then
    echo "FAIL: without a display the program ended with $status" >&2
    exit 1
fi
if [ -n "$quiet" ]; then
    echo "FAIL: without a display the program printed: $quiet" >&2
    exit 1
fi
echo "no display: passed"
