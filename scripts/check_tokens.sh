#!/usr/bin/env bash
# Screens and the shell draw with the theme's tokens: no colour literal and no raw font
# size may appear in src/qml/views or src/qml/shell.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='"#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva|color)\(|(color|Color|fill|Fill):[^/]*"(white|black|red|green|blue|gray|grey)"|(pixelSize|fontSize|titleSize|labelSize|amountSize|minimumPixelSize):[[:space:]]*[0-9]'
if grep -rnE "$pattern" src/qml/views src/qml/shell; then
  echo "Use a Theme token instead of the literal colours or sizes above." >&2
  exit 1
fi
