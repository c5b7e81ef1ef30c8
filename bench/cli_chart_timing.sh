#!/usr/bin/env bash
# Wall and CPU time of mic3201calc-cli drawing a supply sweep of N points into
# an SVG and a PNG chart, with the size of each file: the figures for a
# closing note. A run that takes longer than LIMIT seconds is stopped and
# reported as such. Not part of the tests.
# Usage: bench/cli_chart_timing.sh [CLI] [LIMIT] [POINTS...]
#   CLI defaults to build/cli/mic3201calc-cli (built if missing), LIMIT to 600,
#   POINTS to 10000 100000 1000000.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/mic3201calc-cli}
limit=${2:-600}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
((${#sizes[@]})) || sizes=(10000 100000 1000000)
if [[ ! -x $cli && $cli == "$root/build/cli/mic3201calc-cli" ]]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build" -j2 --target mic3201calc-cli >/dev/null
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo "chart of a supply sweep from 6 V to 20 V, wall time (CPU time), peak memory, file size"
for points in "${sizes[@]}"; do
    # points from 6 V in steps that reach 20 V at the last one
    step=$(awk -v n="$points" 'BEGIN { printf "%.12g", 14 / (n - 1) }')
    for kind in svg png; do
        file="$folder/chart.$kind"
        rm -f "$file"
        report="$folder/time"
        status=0
        timeout "$limit" /usr/bin/time -f "%e %U %S %M" -o "$report" \
            "$cli" --u_led 9.6 --sweep "u_in=6:20:$step" --chart "$file" >/dev/null 2>"$folder/err" ||
            status=$?
        if ((status == 124)); then
            printf '  %8d points %s: stopped after %d s\n' "$points" "$kind" "$limit"
            continue
        fi
        read -r elapsed user system memory <"$report"
        printf '  %8d points %s: %7.2f s (%.2f s CPU), %6.0f MB, %8d bytes, exit %d\n' \
            "$points" "$kind" "$elapsed" "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" \
            "$(awk -v m="$memory" 'BEGIN { print m / 1024 }')" "$(stat -c %s "$file" 2>/dev/null || echo 0)" "$status"
    done
done
