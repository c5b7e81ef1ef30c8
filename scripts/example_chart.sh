#!/usr/bin/env bash
# Draws the chart of the README's worked design with mic3201calc-cli: three
# white LEDs at 700 mA, 0.28 ohm and 33 uH, over a supply of 9 to 16 V.
# Below 10.5 V the supply is raised to what the LED string needs (marked).
# Usage: scripts/example_chart.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${MIC_JOBS:-$(nproc)}" --target mic3201calc-cli >/dev/null
"$build/cli/mic3201calc-cli" --V_led_total 9.6 --I_led 700m --R_sense 0R28 --L 33u \
    --sweep V_in=9:16:0.05 --chart "$root/docs/example_chart.png"
echo "$root/docs/example_chart.png"
