#!/usr/bin/env bash
# Start-up of the calculator next to the smallest Qt Widgets window (one
# window of the same size holding one label): the time from process start to
# the window being shown, and the peak resident memory, under Xvfb. Runs
# alternate between the two programs after one warm-up run each; prints the
# medians and the ratio calculator / minimal window. Not part of the tests.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-9}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"${MIC_JOBS:-$(nproc)}" --target mic3201calc minimal_window >/dev/null

# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb
trap stop_xvfb EXIT

# One run: prints "MICROSECONDS_TO_SHOWN PEAK_RSS_KB".
measure() {
    local program=$1 title=$2
    local report wid pid t0 t1
    report=$(mktemp)
    t0=$(date +%s%N)
    QT_QPA_PLATFORM=xcb /usr/bin/time -v -o "$report" "$program" 2>"$report.err" &
    local time_pid=$!
    # Poll without pauses: a pause would add its own length to the figure.
    until wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
        ended "$time_pid" && { echo "$program ended before showing its window:" >&2; cat "$report" "$report.err" >&2; return 1; }
    done
    t1=$(date +%s%N)
    wid=${wid%%$'\n'*}
    # Let the first paint happen before ending it, so that the peak memory
    # includes it: at client point (5, 5) the window's background replaces
    # the black of Xvfb's root window.
    poll 10 bash -c "[[ \$(import -window $wid -crop 1x1+5+5 -depth 8 txt:- | tail -n 1) != *'#000000'* ]]" \
        >/dev/null || true
    pid=$(xdotool getwindowpid "$wid")
    kill "$pid"
    wait "$time_pid" 2>/dev/null || true
    echo "$(( (t1 - t0) / 1000 )) $(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")"
    rm -f "$report" "$report.err"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

calc=("$build/ui/mic3201calc" 'MIC3201 Korvane - English Version')
minimal=("$build/bench/minimal_window" 'Minimal Qt window')

measure "${calc[@]}" >/dev/null
measure "${minimal[@]}" >/dev/null
calc_runs=() minimal_runs=()
for (( i = 0; i < runs; i++ )); do
    calc_runs+=("$(measure "${calc[@]}")")
    minimal_runs+=("$(measure "${minimal[@]}")")
done

column_median() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median; }
calc_us=$(column_median 1 "${calc_runs[@]}")
calc_kb=$(column_median 2 "${calc_runs[@]}")
minimal_us=$(column_median 1 "${minimal_runs[@]}")
minimal_kb=$(column_median 2 "${minimal_runs[@]}")

echo "start-up to the shown window, medians of $runs runs each:"
awk -v cu="$calc_us" -v ck="$calc_kb" -v mu="$minimal_us" -v mk="$minimal_kb" 'BEGIN {
    printf "  %-16s %8s %14s\n", "", "time ms", "peak RSS MiB"
    printf "  %-16s %8.1f %14.1f\n", "mic3201calc", cu / 1000, ck / 1024
    printf "  %-16s %8.1f %14.1f\n", "minimal window", mu / 1000, mk / 1024
    printf "  %-16s %8.2f %14.2f\n", "ratio", cu / mu, ck / mk
}'
