#!/usr/bin/env bash
# Sets up, builds and starts the game on its demo data (build/game/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja >/dev/null
# Only the game and its demo data: the tests are built by scripts/test.sh.
cmake --build build --target dunforge2 game_data
cd build/game
exec ../src/app/dunforge2 "$@"
