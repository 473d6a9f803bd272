#!/usr/bin/env bash
# Builds the fuzz preset (Clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs every harness for a bounded time, seconds in $1 (60 by default), on a scratch copy of its
# seed corpus in the build folder. Fails when any harness finds a crash or a broken property.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
cmake --preset fuzz
cmake --build --preset fuzz

failed=()
for source in tests/fuzz/*_fuzz.cpp; do
    target=$(basename "$source" _fuzz.cpp)
    scratch=build/fuzz/corpus/$target
    artifacts=build/fuzz/findings/$target
    rm -rf "$scratch"
    mkdir -p "$scratch" "$artifacts"
    if [ -d "tests/fuzz/corpus/$target" ]; then
        cp "tests/fuzz/corpus/$target"/* "$scratch"/
    fi
    echo "== fuzz_$target, ${seconds} s"
    build/fuzz/tests/fuzz/"fuzz_$target" "$scratch" -max_total_time="$seconds" \
        -max_len=1048576 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" || failed+=("$target")
done

if [ "${#failed[@]}" -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]} (inputs in build/fuzz/findings)"
    exit 1
fi
echo "Fuzzing passed: no crash and no broken property."
