#!/usr/bin/env bash
# Usage: scripts/soak.sh MINUTES
# Builds Release if needed, then lets the game play battles by itself for MINUTES on the real
# clock, headless, against the local server on a fresh data directory, and samples its resident
# memory and open file descriptors every 10 seconds. Prints the battles played and how much
# both grew from the first sample after the first battle to the last sample. A battle holds
# more art than the lobby, so the two samples are taken at the same point: the first comes in
# the lobby just after the first battle, and once the minutes are over the soak goes on until
# the battle under way has ended (two minutes at most) and takes the last just after. It also
# samples each time a battle has ended and prints how much memory grew from the end of the
# first battle to the end of the last. With VESTRIK_BENCH_SMOKE=1 it plays a few seconds only;
# VESTRIK_SOAK_SAMPLES=FILE keeps the samples there, one line each: seconds since the start,
# battles finished, VmRSS in kB, descriptors, and "end" for a sample at a battle's end.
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

# One line per sample: battles finished so far, VmRSS in kB, open descriptors, and "end" for
# the samples taken as a battle has just ended.
end=$((SECONDS + seconds))
# The battle under way when the minutes are over is played out, within this.
latest=$((end + 120))
next=$((SECONDS + interval))
ended=0
over=""
finished=""
while [ -z "$finished" ] && [ "$SECONDS" -lt "$latest" ] && kill -0 "$pid" 2>/dev/null; do
    sleep 1
    [ -r "/proc/$pid/status" ] || break
    battles=$(grep -c '^battle [0-9]*:' "$log" || true)
    kind=""
    if [ "$battles" -gt "$ended" ]; then
        kind=end
        ended=$battles
    elif [ "$SECONDS" -lt "$next" ]; then
        continue
    fi
    [ "$SECONDS" -lt "$next" ] || next=$((next + interval))
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    echo "$battles $rss $fds $kind" >>"$samples"
    [ -z "${VESTRIK_SOAK_SAMPLES:-}" ] || echo "$SECONDS $battles $rss $fds $kind" >>"$VESTRIK_SOAK_SAMPLES"
    # Over time: the soak ends with the first sample after the next battle's end, as the
    # figure's first sample is the first after the first battle; at once where none ended.
    if [ "$SECONDS" -ge "$end" ]; then
        if [ "$kind" = end ]; then
            over=yes
        elif [ -n "$over" ] || [ "$ended" -eq 0 ]; then
            finished=yes
        fi
    fi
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
awk '$4 == "end" { if (!ends++) firstEnd = $2; lastEnd = $2; next }
     $1 >= 1 && !seen { rss = $2; fds = $3; seen = 1 }
     { lastRss = $2; lastFds = $3 }
     END {
         if (!seen) { print "no battle ended before the last sample" > "/dev/stderr"; exit 0 }
         printf "figure soak_rss_growth_mb %.1f MB\n", (lastRss - rss) / 1024
         printf "figure soak_fd_growth %d count\n", lastFds - fds
         if (ends >= 2)
             printf "figure soak_rss_growth_between_battle_ends_mb %.1f MB\n", (lastEnd - firstEnd) / 1024
     }' "$samples"
