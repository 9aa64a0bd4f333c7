#!/bin/bash
# Whole-process figures of the real game on a virtual screen: launch to the start frame mapped
# (xdotool sees the window), five runs, and the peak resident memory of the last run.
# Usage: bench/start_time.sh <program> <data tree>
set -u
program=$(realpath "$1")
data=$(realpath "$2")
if [ -z "${KLAPPIX_BENCH_INNER:-}" ]; then
    export KLAPPIX_BENCH_INNER=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program" "$data"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$data"/. "$work"/
times=()
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    (cd "$work" && exec /usr/bin/time -f "%M" -o "$work/peak.txt" "$program") >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^Super Klappix$" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    sleep 0.3
    pkill -TERM -P "$pid" 2>/dev/null || kill -TERM "$pid"
    wait "$pid" 2>/dev/null
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "launch to start frame on screen: ${sorted[2]} ms (median of 5: ${times[*]})"
echo "peak resident memory of the last run: $(cat "$work/peak.txt") KiB"
