#!/usr/bin/env bash
# Start-up of PassaBanda.exe under Wine against the floor (bench/wine_startup_floor.cpp, a bare
# Win32 window with the same 42 child windows): on a private Xvfb display and a Wine prefix of
# its own whose server is kept running, starts the two alternately, $1 times each (20 by
# default), and times each run from the start to the MapNotify of its window
# (bench/startup_probe.cpp). Prints the medians and their ratio, and the size of the stripped
# program file. Builds in build/windows, or in PASSABANDA_BUILD_DIR. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

runs=${1:-20}
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash bench/wine_startup.sh [RUNS]" >&2
    exit 2
fi

install_missing "${windows_packages[@]}" "${bench_packages[@]}"

build=${PASSABANDA_BUILD_DIR:-build/windows}
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" --target PassaBanda wine_startup_floor

program=$build/window/win32/PassaBanda.exe
floor=$build/bench/wine_startup_floor.exe
run=cmake/wine-run.sh
wine_dir=$build/wine-bench
scratch=$(mktemp -d)
probe=$scratch/startup_probe
g++ -std=c++20 -O2 bench/startup_probe.cpp -lX11 -o "$probe"

source bench/startup_runs.sh
cleanup() {
    "$run" "$wine_dir" wineserver -k >/dev/null 2>&1 || true
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb "$scratch" 1280x1024x24
export LANG=C.UTF-8

# The prefix is made once (a few seconds); its server stays up between the runs, as it does
# for a user who starts one program after another.
# Managed windows, as on a desktop: Wine maps them as normal windows, which the probe waits
# for, where unmanaged ones are override-redirect.
"$run" "$wine_dir" wineserver -p
"$run" "$wine_dir" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1

# One run: the milliseconds from the start to the map of the window "Passa Banda".
measure() {
    "$probe" -t "Passa Banda" -s 200 -- "$run" "$wine_dir" "$1" 2>>"$scratch/programs.log" |
        sed -n 's/^map_ms=\([0-9.]*\) .*/\1/p'
}

alternate "$runs" "$floor" "$program"
read -r floor_median floor_q1 floor_q3 _ _ < <(summary 1 "$scratch/floor")
read -r program_median program_q1 program_q3 _ _ < <(summary 1 "$scratch/program")

x86_64-w64-mingw32-strip -o "$scratch/PassaBanda.exe" "$program"
size=$(stat -c %s "$scratch/PassaBanda.exe")

awk -v f="$floor_median $floor_q1 $floor_q3" -v p="$program_median $program_q1 $program_q3" \
    -v size="$size" '
BEGIN {
    split(f, a); split(p, b)
    printf "\n%-12s | time to map [ms]: median (quartiles)\n", ""
    printf "%-12s | %7.1f (%.1f-%.1f)\n", "floor", a[1], a[2], a[3]
    printf "%-12s | %7.1f (%.1f-%.1f)\n", "Passa Banda", b[1], b[2], b[3]
    r = b[1] / a[1]
    printf "\nPassa Banda / floor: %.3f, expected at most 1.05: %s\n", r, r <= 1.05 ? "yes" : "NO"
    printf "Stripped PassaBanda.exe: %d bytes (%.2f MiB), expected at most 1 MiB: %s\n", size,
        size / 1048576, size <= 1048576 ? "yes" : "NO"
}'
