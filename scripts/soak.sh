#!/usr/bin/env bash
# Usage: scripts/soak.sh MINUTES
# Builds Release if needed, then lets the game play battles by itself for MINUTES on the real
# clock, headless, against the local server on a fresh data directory, and samples its resident
# memory and open file descriptors every 10 seconds. Prints the battles played and how much
# both grew from the first sample after the first battle to the last sample. With
# VESTRIK_BENCH_SMOKE=1 it plays a few seconds only; VESTRIK_SOAK_SAMPLES=FILE keeps the samples
# there, one line each: seconds since the start, battles finished, VmRSS in kB, descriptors.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:?usage: scripts/soak.sh MINUTES}
seconds=$((minutes * 60))
interval=10
if [ -n "${VESTRIK_BENCH_SMOKE:-}" ] && [ "${VESTRIK_BENCH_SMOKE}" != 0 ]; then
    seconds=5
    interval=1
fi

game=build/release/app/vestrik
[ -x "$game" ] || scripts/build.sh release

data=$(mktemp -d "${TMPDIR:-/tmp}/vestrik-soak-XXXXXX")
log="$data.log"
samples="$data.samples"
trap 'rm -rf "$data" "$log" "$samples"' EXIT

"$game" --headless --data "$data" --tutorial-completed --autoplay 1000000 >"$log" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data" "$log" "$samples"' EXIT

# One line per sample: battles finished so far, VmRSS in kB, open descriptors.
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do
    sleep "$interval"
    [ -r "/proc/$pid/status" ] || break
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    battles=$(grep -c '^battle [0-9]*:' "$log" || true)
    echo "$battles $rss $fds" >>"$samples"
    [ -z "${VESTRIK_SOAK_SAMPLES:-}" ] || echo "$SECONDS $battles $rss $fds" >>"$VESTRIK_SOAK_SAMPLES"
done
if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game stopped before the soak ended" >&2
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true

battles=$(grep -c '^battle [0-9]*:' "$log" || true)
echo "figure soak_battles $battles count"
# From the first sample taken after the first battle ended; none such: no growth is known.
awk '$1 >= 1 && !seen { rss = $2; fds = $3; seen = 1 }
     { lastRss = $2; lastFds = $3 }
     END {
         if (!seen) { print "no battle ended before the last sample" > "/dev/stderr"; exit 0 }
         printf "figure soak_rss_growth_mb %.1f MB\n", (lastRss - rss) / 1024
         printf "figure soak_fd_growth %d count\n", lastFds - fds
     }' "$samples"
