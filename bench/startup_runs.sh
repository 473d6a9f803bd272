# Shared by the start-up benchmarks, sourced from the top of the tree after `scratch` names a
# scratch folder and `measure EXECUTABLE` prints one line of numbers for one run: a private
# Xvfb (scripts/xvfb.sh), the alternating runs of the floor and the program, and the quantiles
# of what they measured.

source scripts/xvfb.sh

# $1 runs of the floor $2 and the program $3, alternating, after one warm-up run each; each
# run's line goes to $scratch/floor or $scratch/program.
alternate() {
    local runs=$1 floor=$2 program=$3 executable line turn side
    echo "Display $DISPLAY, $runs runs of each, alternating, one warm-up run each first"
    measure "$floor" >/dev/null || true
    measure "$program" >/dev/null || true
    : >"$scratch/floor"
    : >"$scratch/program"
    for turn in $(seq "$runs"); do
        for side in floor program; do
            [ "$side" = floor ] && executable=$floor || executable=$program
            line=$(measure "$executable") || true
            if [ -z "$line" ]; then
                echo "run $turn of $side failed:" >&2
                tail -n 20 "$scratch/programs.log" >&2
                exit 1
            fi
            echo "$line" >>"$scratch/$side"
        done
    done
}

# Median, quartiles and range of column $1 of file $2, the quartiles by linear interpolation
# between the sorted values.
summary() {
    cut -d' ' -f"$1" "$2" | sort -g | awk '
        { v[NR] = $1 }
        function q(p,   h, i) { h = (NR - 1) * p + 1; i = int(h); return v[i] + (h - i) * (v[i + (i < NR)] - v[i]) }
        END { printf "%.3f %.3f %.3f %.3f %.3f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}
