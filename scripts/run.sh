#!/usr/bin/env bash
# Builds the game and starts it. Without a display it runs inside a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
game=build/bin/cindermoor
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
echo "No display found: starting the game on a virtual screen (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1024x768x24" "$game"
