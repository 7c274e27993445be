#!/usr/bin/env bash
# Without a display to open, the program says so in one line on standard error
# and ends with a failure, which a user who started it from a terminal sees.
# Usage: dialog_without_display.sh <x11_test_dialog>
set -euo pipefail

app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_refusal WHAT ENVIRONMENT...: the program, run with the environment
# changes, fails with one line about the display and prints nothing else.
expect_refusal() {
    local what=$1
    shift
    local status=0
    env "$@" timeout 10 "$app" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -ne 0 ] || fail "$what: the program ended with status 0"
    [ "$status" -ne 124 ] || fail "$what: the program did not end"
    [ ! -s "$work/out" ] || fail "$what: the program printed on standard output: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line on standard error: $(cat "$work/err")"
    grep -q "display" "$work/err" || fail "$what: the line does not name the display: $(cat "$work/err")"
}

expect_refusal "DISPLAY unset" -u DISPLAY
expect_refusal "a display nobody serves" DISPLAY=:9999
echo "no display: passed"
