#!/usr/bin/env bash
# Installs what is missing, builds Release and runs every benchmark. Each one
# prints its figures as lines "figure NAME VALUE UNIT"; last, the game plays by itself for three
# minutes (scripts/soak.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release
for bench in build/release/bench/bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_min_time=0.2
done
echo "== soak"
scripts/soak.sh 3
