#!/usr/bin/env bash
# SDL stays behind the platform layer: no file outside src/platform/ includes it, except the benchmark
# that measures the drawing against SDL's own blitter (bench/peers/).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rlE '^\s*#\s*include\s*[<"]SDL' src tests fuzz bench 2>/dev/null | grep -v -e '^src/platform/' -e '^bench/peers/' || true)
if [ -n "$bad" ]; then
  echo "SDL headers included outside src/platform/:"; echo "$bad"; exit 1
fi
echo "SDL include check: ok"
