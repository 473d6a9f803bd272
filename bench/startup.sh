#!/usr/bin/env bash
# Start-up of Passa Banda against the floor that Qt allows (bench/startup_floor): on a private
# Xvfb display, runs the two alternately, $1 times each (30 by default), and measures for every
# run the time from the start to the MapNotify of the window and the peak resident memory
# (VmHWM) once the window has settled. Prints the medians, the spread and the ratios
# Passa Banda / floor. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

runs=${1:-30}
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash bench/startup.sh [RUNS]" >&2
    exit 2
fi

install_missing "${build_packages[@]}" "${bench_packages[@]}"

cmake --preset default
cmake --build --preset default --target PassaBanda startup_floor startup_probe

build=build/default
probe=$build/bench/startup_probe
floor=$build/bench/startup_floor
program=$build/window/qt/PassaBanda
settle_ms=300

scratch=$(mktemp -d)
source bench/startup_runs.sh
cleanup() {
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb "$scratch" 1024x768x24 -dpi 96
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: "map_ms hwm_kb".
measure() {
    "$probe" -t "Passa Banda" -s "$settle_ms" -- "$1" 2>>"$scratch/programs.log" |
        sed -n 's/^map_ms=\([0-9.]*\) hwm_kb=\([0-9]*\) .*/\1 \2/p'
}

alternate "$runs" "$floor" "$program"

# Ratios of the medians, and the quartiles of the ratios of the runs paired in order.
paired() {  # column
    paste -d' ' <(cut -d' ' -f"$1" "$scratch/program") <(cut -d' ' -f"$1" "$scratch/floor") |
        awk '{ print $1 / $2 }' >"$scratch/pairs"
    summary 1 "$scratch/pairs"
}

runs_file=$build/bench/startup_runs.txt
{
    echo "# program run map_ms hwm_kb"
    awk '{ print "floor", NR, $0 }' "$scratch/floor"
    awk '{ print "PassaBanda", NR, $0 }' "$scratch/program"
} >"$runs_file"

read -r ft_med ft_q1 ft_q3 ft_min ft_max < <(summary 1 "$scratch/floor")
read -r pt_med pt_q1 pt_q3 pt_min pt_max < <(summary 1 "$scratch/program")
read -r fm_med fm_q1 fm_q3 fm_min fm_max < <(summary 2 "$scratch/floor")
read -r pm_med pm_q1 pm_q3 pm_min pm_max < <(summary 2 "$scratch/program")
read -r _ rt_q1 rt_q3 _ _ < <(paired 1)
read -r _ rm_q1 rm_q3 _ _ < <(paired 2)

awk -v ft="$ft_med $ft_q1 $ft_q3 $ft_min $ft_max" -v pt="$pt_med $pt_q1 $pt_q3 $pt_min $pt_max" \
    -v fm="$fm_med $fm_q1 $fm_q3 $fm_min $fm_max" -v pm="$pm_med $pm_q1 $pm_q3 $pm_min $pm_max" \
    -v rt="$rt_q1 $rt_q3" -v rm="$rm_q1 $rm_q3" '
function row(name, t, m) {
    printf "%-12s | %6.1f  %-11s  %-11s | %6d  %-11s  %s\n", name, t[1],
        sprintf("%.1f-%.1f", t[2], t[3]), sprintf("%.1f-%.1f", t[4], t[5]), m[1],
        sprintf("%d-%d", m[2], m[3]), sprintf("%d-%d", m[4], m[5])
}
BEGIN {
    split(ft, a); split(pt, b); split(fm, c); split(pm, d); split(rt, e); split(rm, f)
    print ""
    printf "%-12s | %-32s | %s\n", "", "time to map [ms]", "peak resident memory [KiB]"
    printf "%-12s | %6s  %-11s  %-11s | %6s  %-11s  %s\n", "", "median", "quartiles", "range", "median", "quartiles", "range"
    row("floor", a, c)
    row("Passa Banda", b, d)
    print ""
    t = b[1] / a[1]; m = d[1] / c[1]
    printf "Passa Banda / floor, ratio of the medians (quartiles of the ratios of paired runs):\n"
    printf "  time   %.3f (%.3f-%.3f)  expected at most 1.15: %s\n", t, e[1], e[2], t <= 1.15 ? "yes" : "NO"
    printf "  memory %.3f (%.3f-%.3f)  expected at most 1.10: %s\n", m, f[1], f[2], m <= 1.10 ? "yes" : "NO"
}'
echo "Every run: $runs_file"
