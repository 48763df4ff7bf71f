#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the sanitizer build and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# DF2_JOBS caps the parallel jobs (a shared machine); every core by default.
jobs=${DF2_JOBS:-$(nproc)}
export DF2_JOBS=$jobs

bash scripts/check-sdl-includes.sh
bash scripts/check-layers.sh

echo "== normal build"
cmake -S . -B build -G Ninja -DDF2_TESTS=ON -DDF2_BENCH=ON -DDF2_SANITIZE=OFF >/dev/null
cmake --build build -j "$jobs"
# The normal build soaks 6,000 steps per level and step length: 576,000 checked steps in all.
DF2_SOAK_STEPS=${DF2_SOAK_STEPS:-6000} ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300 | tee build/ctest.log

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DDF2_SANITIZE=ON -DDF2_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 | tee build-asan/ctest.log

echo "== fuzz targets"
bash scripts/fuzz.sh "${DF2_FUZZ_SECONDS:-20}" | tee build/fuzz-run.log

# One closing line for the whole run: every test of both builds and every fuzz target.
count() { grep -o "tests passed, 0 tests failed out of [0-9]*" "$1" | grep -o "[0-9]*$"; }
tests=$(( $(count build/ctest.log) + $(count build-asan/ctest.log) ))
fuzzed=$(grep -c "^fuzz .*: ok" build/fuzz-run.log || true)
echo "summary: $((tests + fuzzed)) passed, 0 failed"
