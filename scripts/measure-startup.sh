#!/usr/bin/env bash
# Measures the game's start-up: from launch to its first menu frame on the demo data, headless, on
# the virtual clock (so the logo holds, the screen pauses and the loading screen's shortest time
# cost no wall time). Run by hand; CI does not run it.
#
#   scripts/measure-startup.sh [build-dir]          wall time, logos shown and logos skipped
#   RUNS=30 scripts/measure-startup.sh              more runs (default 20)
#   CALLGRIND=1 scripts/measure-startup.sh          also count instructions and list the largest costs
#   PERF=1 scripts/measure-startup.sh               also `perf stat` each kind of run
#   CPU=3 scripts/measure-startup.sh                pin the runs to one core
#   STRACE=1 scripts/measure-startup.sh             also count the system calls
#
# Two kinds of run are timed:
#   logos    the logo screens fade in and out as a player sees them (their frames are drawn;
#            only their holds are free);
#   skipped  a key is held from the start, so the logos are skipped as a player can skip them:
#            what is left is the loading of the front end itself.
# Each run closes the window as soon as the first menu frame has been presented; the time of that
# frame on the virtual clock is found first by a run that writes its state every 10 ms.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
game="$build/game"
binary="$build/src/app/dunforge2"
runs=${RUNS:-20}
# Pinned to a core only when asked: on a shared machine a busy pinned core only adds waiting.
pin=${CPU:+taskset -c $CPU}

[ -x "$binary" ] || { echo "no $binary: build first (ninja -C $build)" >&2; exit 1; }
[ -f "$game/play.url" ] || { echo "no demo game directory $game" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A data home of its own with the shipped settings, as an installed game has them.
home="$work/home"
mkdir -p "$home/Vantorel/Quillmoor2"
cp "$game/Data/Config/Config.ini" "$home/Vantorel/Quillmoor2/config.ini"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$home"
unset DUNFORGE2_FRAME_MS

run_game() {  # run_game <script> [wrapper...]
    local script=$1
    shift
    (cd "$game" && DUNFORGE2_SCRIPT="$script" "$@" "$binary" >/dev/null 2>&1)
}

# The virtual time of the first menu frame for a run that starts with the lines in $1.
first_menu_ms() {
    local start=$1 poll="$work/poll.script" states="$work/states"
    rm -rf "$states"
    mkdir -p "$states"
    {
        printf '%s' "$start"
        for ((t = 0; t <= 30000; t += 10)); do printf '%d state %s/%05d\n' "$t" "$states" "$t"; done
        echo "30000 close"
    } >"$poll"
    run_game "$poll"
    local f
    for f in "$states"/*; do
        if grep -qE '^frame=[1-9]' "$f"; then
            echo $((10#$(basename "$f")))
            return
        fi
    done
    echo "no menu frame within 30 s of virtual time" >&2
    exit 1
}

median_ms() {  # the median of the seconds on standard input, in milliseconds
    sort -g | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m * 1000}'
}

# A callgrind line as "<instructions>  <function>": no file, no binary, no argument lists.
tidy() {
    sed -E 's/ \[[^]]*\]$//; s/\(([^()]|\([^()]*\))*\)//g; s/^( *[0-9,]+) +[^ :]+:/\1  /' | cut -c1-150
}

declare -A scripts
scripts[logos]=""
scripts[skipped]=$'0 key down Left Shift\n'

for kind in logos skipped; do
    at=$(first_menu_ms "${scripts[$kind]}")
    script="$work/$kind.script"
    printf '%s%d close\n' "${scripts[$kind]}" "$at" >"$script"
    echo "== $kind: first menu frame at $at ms of virtual time; $runs runs${CPU:+ on cpu $CPU}"
    run_game "$script"  # the first run writes the profile store; later runs find it
    # Wall time and processor time (user + system) of each run, by GNU time when there is one.
    for ((i = 0; i < runs; ++i)); do
        if [ -x /usr/bin/time ]; then
            run_game "$script" /usr/bin/time -f '%e %U %S' -o "$work/time" $pin
            cat "$work/time"
        else
            s=$(date +%s.%N)
            run_game "$script" $pin
            echo "$(date +%s.%N) - $s" | bc
        fi
    done >"$work/$kind.times"
    printf 'median wall %s ms' "$(cut -d' ' -f1 "$work/$kind.times" | median_ms)"
    if [ -x /usr/bin/time ]; then
        printf ', median processor time %s ms' "$(awk '{print $2 + $3}' "$work/$kind.times" | median_ms)"
        printf ' (user %s ms, system %s ms)' "$(cut -d' ' -f2 "$work/$kind.times" | median_ms)" \
            "$(cut -d' ' -f3 "$work/$kind.times" | median_ms)"
    fi
    echo
    if command -v hyperfine >/dev/null; then
        hyperfine --style basic --warmup 2 --runs "$runs" \
            "cd '$game' && DUNFORGE2_SCRIPT='$script' $pin '$binary'" | grep -E 'Time|Range'
    fi
    if [ "${STRACE:-0}" = 1 ] && command -v strace >/dev/null; then
        echo "-- system calls (strace -c; the log commits each line to disk with fsync):"
        run_game "$script" strace -c -o "$work/$kind.strace"
        sed -n '3,12p' "$work/$kind.strace"
    fi
    if [ "${PERF:-0}" = 1 ] && command -v perf >/dev/null; then
        run_game "$script" perf stat -r 5 -e task-clock,page-faults,instructions,cycles -o "$work/$kind.perf" $pin
        grep -E 'task-clock|page-faults|instructions|cycles|elapsed' "$work/$kind.perf"
    fi
    if [ "${CALLGRIND:-0}" = 1 ] && command -v valgrind >/dev/null; then
        run_game "$script" valgrind --tool=callgrind --callgrind-out-file="$work/$kind.cg"
        echo "-- instructions by function, inclusive (callgrind):"
        callgrind_annotate --auto=no --inclusive=yes "$work/$kind.cg" 2>/dev/null |
            grep -E 'PROGRAM TOTALS|InitApp|LogoScreen::Run|Menu::Init|Menu::LoadSurfaces|LoadSounds|LoadLoadingTextures|BitmapFont::Load|platform::ReadDds|display::Present|DrawLoadingScreen|InitD3D|OggDecoder::Read' |
            tidy | awk '!seen[$2]++'
        echo "-- instructions by function, self:"
        callgrind_annotate --auto=no "$work/$kind.cg" 2>/dev/null | sed -n '/file:function/,$p' | sed -n '3,14p' | tidy
    fi
done
