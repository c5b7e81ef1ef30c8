#!/usr/bin/env bash
# Draws the example chart of the README with mic3201calc-cli: a supply sweep
# of a three-LED string at 0.35 A, showing where the frequency leaves 1 MHz
# and where the supply is below what the string needs.
# Usage: scripts/example_chart.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${MIC_JOBS:-$(nproc)}" --target mic3201calc-cli >/dev/null
"$build/cli/mic3201calc-cli" --u_led 9.6 --i_led 0.35 --r_sense 0.56 --Lin 68 \
    --sweep u_in=6:24:0.25 --chart "$root/docs/example_chart.png"
echo "$root/docs/example_chart.png"
