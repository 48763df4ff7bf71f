#!/usr/bin/env bash
# Sets up, builds and starts the game on its demo data (build/game/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DDF2_TESTS=OFF -DDF2_BENCH=OFF >/dev/null
cmake --build build
cd build/game
exec ../src/app/dunforge2 "$@"
