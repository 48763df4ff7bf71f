#!/usr/bin/env bash
# The layers of src/: a file includes headers of its own layer and of the layers below it, never of
# one above. Lowest first (a folder not named here takes its layer's default line):
#
#   1  platform/os
#   2  platform/*                 input, window, gfx, image, audio
#   3  engine/core                log, frame timer, window and error box, settings, hand-over flags
#   4  engine/*                   renderer, drawing, resources, fonts, input, sound, loading screen...
#   5  frontend/gamedata, frontend/widgets, frontend/preview
#                                 game data and key bindings, menu widgets, level preview
#   6  game/*                     play (its in-game interface uses the three folders of line 5)
#   7  frontend/*                 the menu (reads the game's score) and any other front-end folder
#   8  app/*                      the shell: entry, start-up, message loop, per-frame driver, screens
#
# Usage: check-layers.sh [root]   (root defaults to the repository; tests use a fixture tree)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

[ -d src ] || { echo "layer check: no src/ folder in $PWD"; exit 1; }

bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' src 2>/dev/null |
  awk '
    function rank(path,    parts, n, top, folder) {
      n = split(path, parts, "/")
      top = parts[1]; folder = (n >= 3) ? parts[2] : ""
      if (top == "platform") return (folder == "os") ? 1 : 2
      if (top == "engine")   return (folder == "core") ? 3 : 4
      if (top == "frontend") return (folder == "gamedata" || folder == "widgets" || folder == "preview") ? 5 : 7
      if (top == "game")     return 6
      if (top == "app")      return 8
      return 0
    }
    {
      # grep -n gives "src/<path>:<line>:<text>"
      colon = index($0, ":"); file = substr($0, 1, colon - 1); rest = substr($0, colon + 1)
      colon = index(rest, ":"); line = substr(rest, 1, colon - 1); text = substr(rest, colon + 1)
      match(text, /"[^"]*"/); target = substr(text, RSTART + 1, RLENGTH - 2)
      from = rank(substr(file, 5)); to = rank(target)
      if (from > 0 && to > from) printf "%s:%s: layer %d includes %s of layer %d\n", file, line, from, target, to
    }')

if [ -n "$bad" ]; then
  echo "Includes from a lower layer to a higher one (see the layer list in scripts/check-layers.sh):"
  echo "$bad"
  exit 1
fi
echo "layer check: ok"
