#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan) and runs each of them, or the one named, for a number of seconds; then prints per
# target the executions per second and the total executions.
# Usage: scripts/fuzz.sh [seconds] [target]      (defaults: 60 seconds, every target)
# Each target's corpus grows in build-asan/fuzz/corpus/<target> from one run to the next,
# starting from the seeds in fuzz/corpus/<target>; crashing inputs are kept in
# build-asan/fuzz/findings/<target>/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
only=${2:-}
build=$here/build-asan

targets=()
for source in "$here"/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    name=${name#fuzz_}
    if [ -z "$only" ] || [ "$only" = "$name" ]; then
        targets+=("$name")
    fi
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz target named '$only'" >&2
    exit 2
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DZUNOVO_SANITIZE=ON -DZUNOVO_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# The final statistics line of a libFuzzer log, e.g. "stat::average_exec_per_sec: 411".
stat() {
    sed -n "s/^stat::$1: *//p" "$2" | tail -n 1
}

failed=0
report=()
for name in "${targets[@]}"; do
    corpus=$build/fuzz/corpus/$name
    findings=$build/fuzz/findings/$name
    log=$build/fuzz/logs/$name.log
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    cp -n "$here/fuzz/corpus/$name"/* "$corpus"/
    echo "fuzzing $name for $seconds s (log: $log)"
    status=ok
    if ! env QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1; then
        status="FAILED, inputs in $findings"
        failed=1
    fi
    report+=("$(printf '%-16s %10s exec/s %12s executions  %s' "$name" \
        "$(stat average_exec_per_sec "$log")" "$(stat number_of_executed_units "$log")" "$status")")
done

printf '%s\n' "${report[@]}"
exit $failed
