#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed time on its seed corpus.
# Crashers are kept under build-fuzz/crashes/ and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
root=$(pwd)
seconds=${1:-20}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDF2_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "${DF2_JOBS:-$(nproc)}"
mkdir -p build-fuzz/crashes
targets=$(find build-fuzz/fuzz -type f -name 'fuzz_*' -perm -u+x 2>/dev/null | sort || true)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
pids=()
for t in $targets; do
  name=$(basename "$t")
  seeds=fuzz/corpus/${name#fuzz_}
  # Absolute paths: a target may change its working directory (the archive reader reads from it).
  work=$root/build-fuzz/corpus/$name
  mkdir -p "$work" build-fuzz/crashes/$name
  [ -d "$seeds" ] && cp -n "$seeds"/* "$work"/ 2>/dev/null || true
  "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$root/build-fuzz/crashes/$name/" "$work" >build-fuzz/$name.log 2>&1 &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $name: ok ($(grep -o 'Done [0-9]* runs' build-fuzz/$name.log | tail -1))"
  else
    echo "fuzz $name: FAILED, see build-fuzz/$name.log"; tail -40 build-fuzz/$name.log; failed=1
  fi
done
exit $failed
