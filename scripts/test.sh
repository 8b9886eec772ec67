#!/usr/bin/env bash
# Installs what is missing, builds every configuration, runs every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, runs every benchmark briefly, then
# runs each fuzz target for a few seconds from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh debug
scripts/build.sh release
scripts/build.sh fuzz
# Every file includes only headers of the targets its own target links.
python3 scripts/check-includes.py build/debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"

# Every benchmark for one short round, so that none stops working unseen.
for bench in build/release/bench/bench_*; do
    [ -x "$bench" ] || continue
    echo "smoke run: $(basename "$bench")"
    VESTRIK_BENCH_SMOKE=1 "$bench" >/dev/null
done

# Each fuzz target runs from its seeds under fuzz/corpus/<target>; new inputs go to
# build/fuzz/corpus/<target>, so the seeds stay as they are.
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "build/fuzz/corpus/$target"
    "build/fuzz/fuzz/$target" -max_total_time=10 -artifact_prefix="build/fuzz/$target-" \
        "build/fuzz/corpus/$target" "$seeds"
done
