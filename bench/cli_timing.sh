#!/usr/bin/env bash
# Whole-process timings of mic3201calc-cli, for the figures in a closing
# note: one design (the median wall time of RUNS processes, next to /bin/true
# as this machine's floor for starting any process at all), and a sweep of
# 1,000,000 supplies written as csv to /dev/null. Not part of the tests.
# Usage: bench/cli_timing.sh [BUILD_DIR] [RUNS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-200}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${MIC_JOBS:-$(nproc)}" --target mic3201calc-cli >/dev/null
cli="$build/cli/mic3201calc-cli"

# Median wall time in milliseconds of RUNS runs of the command; the clock is
# bash's own, so that no other process is timed with it.
median_ms() {
    local times=() t0 t1 i
    for ((i = 0; i < runs; i++)); do
        t0=$EPOCHREALTIME
        "$@" >/dev/null
        t1=$EPOCHREALTIME
        times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# CPU time of one process (perf's task-clock, mean of RUNS), where perf is
# there: unlike the wall time it does not grow when other work shares the
# machine.
cpu_ms() {
    command -v perf >/dev/null || { echo "-"; return; }
    perf stat -r "$runs" -x, -e task-clock "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ { printf "%.2f", $1 }'
}

echo "one design, $runs processes each: median wall time, mean CPU time"
for command in "/bin/true" "$cli --u_in 15" "$cli --u_in 15 --format json"; do
    # shellcheck disable=SC2086 # the words of the command
    printf '  %-52s %8s ms %8s ms\n' "${command#"$build/cli/"}" "$(median_ms $command)" "$(cpu_ms $command)"
done

echo "sweep of 1000000 supplies (6 V to 15.99999 V by 0.01 mV) as csv to /dev/null:"
report=$(mktemp)
/usr/bin/time -f "%e %U %S" -o "$report" "$cli" --sweep u_in=6:15.99999:0.00001 >/dev/null
read -r elapsed user system <"$report"
rm -f "$report"
awk -v e="$elapsed" -v u="$user" -v s="$system" 'BEGIN {
    printf "  %.2f s elapsed (%.2f s user, %.2f s system): %.0f points/s, %.0f points/s of CPU time\n",
           e, u, s, 1e6 / e, 1e6 / (u + s) }'
