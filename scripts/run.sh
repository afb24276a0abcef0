#!/usr/bin/env bash
# Sets up, builds and starts Corvel PMS.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under Xvfb (nothing will be visible)." >&2
  exec xvfb-run -a -s "-screen 0 1600x1000x24" build/src/host/corvel_pms "$@"
fi
exec build/src/host/corvel_pms "$@"
