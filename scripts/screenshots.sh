#!/usr/bin/env bash
# Renders every module (light and dark, 800x500, 1200x720, 1280x720 and 1600x900) into PNG files.
#   scripts/screenshots.sh [folder] [module[:dialog] ...]     (default folder: screenshots/)
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-screenshots}"
shift || true
scripts/deps.sh
scripts/build.sh >/dev/null
export QSG_RENDER_LOOP=basic
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1200x24" build/tools/corvel_screenshots "$folder" "$@"
fi
exec build/tools/corvel_screenshots "$folder" "$@"
