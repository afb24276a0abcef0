#!/usr/bin/env bash
# Screens and the shell draw with the theme's tokens: no colour literal and no raw font
# size may appear in src/qml/views or src/qml/shell.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='"#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva|color|lighter|darker|tint)\(|(color|Color|fill|Fill):[^/]*"(white|black|red|green|blue|gray|grey)"|(pixelSize|pointSize|fontSize|titleSize|labelSize|amountSize|minimumPixelSize):[^/]*[?:][[:space:]]*[0-9]|(pixelSize|pointSize|fontSize|titleSize|labelSize|amountSize|minimumPixelSize):[[:space:]]*[0-9]'
# grep: 0 found, 1 none found, anything else an error (a missing folder, a bad pattern).
status=0
grep -rnE "$pattern" src/qml/views src/qml/shell || status=$?
case $status in
  0) echo "Use a Theme token instead of the literal colours or sizes above." >&2; exit 1 ;;
  1) exit 0 ;;
  *) echo "check_tokens: grep failed ($status)" >&2; exit 2 ;;
esac
