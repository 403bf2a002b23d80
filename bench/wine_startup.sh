#!/usr/bin/env bash
# Start-up of corvalen.exe under wine beside the Win32 floor: the least a Win32 program does to show a window
# of the same outer size (bench/floor/empty_window_win32.cpp), built the same way (mingw-w64, -O2, static,
# stripped), and the floor with one line of Chinese text (the same program with --text). In a wine session (scripts/wine_session.sh: the project's prefix, Xvfb without a window manager,
# a wine server kept up, so every start is a warm one); N runs of each program, interleaved, after one
# uncounted run of each.
#   bench/wine_startup.sh [N]    N >= 10, default 10; needs scripts/build-windows first; writes
#                                build-windows/bench/wine_startup.txt
#
# Each run is one wine_startup_launch (bench/startup/wine_startup_launch.cpp), which measures from just before
# `wine PROGRAM` is spawned until the window is mapped, and until its first paint has reached the X server.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../scripts/common.sh"
source "$here/../scripts/wine_session.sh"

runs=${1:-10}
if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 10)); then
    say "usage: bench/wine_startup.sh [N], with N >= 10"
    exit 2
fi
build=${CORVALEN_WINDOWS_BUILD:-$CORVALEN_ROOT/build-windows}
if [[ ! -f $build/corvalen.exe ]]; then
    say "no $build/corvalen.exe: build it first with scripts/build-windows"
    exit 1
fi
bench=$build/bench
mkdir -p "$bench"
x86_64-w64-mingw32-g++ -std=c++20 -O2 -DNDEBUG -DUNICODE -D_UNICODE -municode -mwindows -static -s \
    "$here/floor/empty_window_win32.cpp" -o "$bench/empty_window_win32.exe"
g++ -std=c++20 -O2 "$here/startup/wine_startup_launch.cpp" -o "$bench/wine_startup_launch" -lX11

work=$(mktemp -d "${TMPDIR:-/tmp}/wine_startup.XXXXXX")
trap 'wine_session_stop; rm -rf "$work"' EXIT
wine_session_start "$build/wine-prefix"
# The three programs by name: the calculator, the floor, and the floor with one line of Chinese text.
names=(corvalen floor floor_text)
declare -A command=(
    [corvalen]="$build/corvalen.exe"
    [floor]="$bench/empty_window_win32.exe"
    [floor_text]="$bench/empty_window_win32.exe --text"
)
# The windows have the same styles, so wine gives them the same frame; a client pixel that all paint white
# lies 8 pixels into the client area, left of the calculator's headline and above its drawing.
run_once() {
    local -a program
    read -ra program <<<"${command[$1]}"
    "$bench/wine_startup_launch" 522 498 $((frame + 8)) $((top + 8)) wine "${program[@]}"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The client area's place: asked of the running floor when the helper is built, else wine 8's frame.
frame=4 top=23
if [[ -f $build/tests/windows/window_client_origin.exe ]]; then
    wine "$bench/empty_window_win32.exe" &
    floor_pid=$!
    for _ in $(seq 50); do
        origin=$(wine "$build/tests/windows/window_client_origin.exe" Corvalen 2>/dev/null | tr -d '\r' || true)
        [[ -n $origin ]] && break
        sleep 0.1
    done
    kill "$floor_pid" 2>/dev/null || true
    wait "$floor_pid" 2>/dev/null || true
    if [[ -n $origin ]]; then
        read -r frame top <<<"$origin"
    fi
fi

results=$bench/wine_startup.txt
{
    echo "wine_startup.sh $runs, $(date -u '+%Y-%m-%d %H:%M UTC'), $(wine --version)"
    echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, $(uname -sr)"
    echo "client area at $frame,$top in the window"
    echo "uptime before: $(uptime)"
} | tee "$results"
for name in "${names[@]}"; do
    : >"$work/$name"
    run_once "$name" >/dev/null
done
for ((i = 1; i <= runs; i++)); do
    # Each program goes first, second and third in turn.
    for ((k = 0; k < ${#names[@]}; k++)); do
        name=${names[(i + k) % ${#names[@]}]}
        line=$(run_once "$name")
        echo "run $i $name: $line" | tee -a "$results"
        echo "$line" >>"$work/$name"
    done
done
echo "uptime after: $(uptime)" | tee -a "$results"
medians=()
for name in "${names[@]}"; do
    medians+=("$(cut -d' ' -f1 "$work/$name" | median)" "$(cut -d' ' -f2 "$work/$name" | median)")
done
awk -v n="$runs" -v m="${medians[*]}" 'BEGIN {
    split(m, v, " ")
    printf "medians of %d runs each, warm wine server:\n", n
    printf "  exec to window mapped  corvalen.exe %.1f ms, floor %.1f ms, ratio %.2f; floor with text %.1f ms\n",
        v[1], v[3], v[1] / v[3], v[5]
    printf "  exec to first paint    corvalen.exe %.1f ms, floor %.1f ms, ratio %.2f; floor with text %.1f ms, ratio %.2f\n",
        v[2], v[4], v[2] / v[4], v[6], v[2] / v[6]
}' | tee -a "$results"
say "results in $results"
