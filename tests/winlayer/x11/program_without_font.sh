#!/usr/bin/env bash
# With no font the renderer can open, the program says so in one line on
# standard error and ends with a failure, as it does without a display: no
# crash, no core dump. fontconfig is given a configuration whose every font
# file is one that does not exist, which hides the files the program adds
# itself too.
# Usage: program_without_font.sh <program>
set -euo pipefail

app=$1
here=$(dirname "$0")
source "$here/display_session.sh"

session_begin
session_start_display 24
cat >"$SESSION_DIR/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="scan">
    <edit name="file" mode="assign"><string>/nonexistent/font.ttf</string></edit>
  </match>
</fontconfig>
CONF

status=0
FONTCONFIG_FILE=$SESSION_DIR/fonts.conf timeout 20 "$app" >"$SESSION_DIR/out" 2>"$SESSION_DIR/err" || status=$?
[ "$status" -eq 1 ] || session_fail "the program ended with status $status: $(cat "$SESSION_DIR/err")"
[ ! -s "$SESSION_DIR/out" ] || session_fail "the program printed on standard output: $(cat "$SESSION_DIR/out")"
[ "$(wc -l <"$SESSION_DIR/err")" -eq 1 ] || session_fail "not one line on standard error: $(cat "$SESSION_DIR/err")"
grep -q "font" "$SESSION_DIR/err" || session_fail "the line does not name the font: $(cat "$SESSION_DIR/err")"
echo "no usable font: passed"
