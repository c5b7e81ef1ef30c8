#!/usr/bin/env bash
# One edit and pass (bench/pass_timing.cpp) natively, in WebAssembly under
# Node.js and in WebAssembly in headless Chromium, run in turn, round after
# round, so that all three see the same machine at once; prints every round,
# the medians, and the median of each round's ratio to the native time.
# Usage: bench/wasm_vs_native.sh [ROUNDS] [BUILD_DIR]
#   (built: cmake --build build --target pass_timing, and scripts/wasm.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=$(realpath "${2:-build}")
./scripts/web-npm.sh

nanoseconds() { sed -n 's/^\([0-9]*\) ns per edit.*/\1/p'; }
native=() node=() chromium=()
for ((i = 1; i <= rounds; i++)); do
  native+=("$("$build"/bench/pass_timing | nanoseconds)")
  node+=("$(node build-wasm/pass_timing.js | nanoseconds)")
  chromium+=("$(node web/bench/pass_in_browser.mjs build-wasm/pass_timing.js | nanoseconds)")
  echo "round $i: native ${native[-1]} ns, Node.js ${node[-1]} ns, Chromium ${chromium[-1]} ns"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for runner in node chromium; do
  declare -n times=$runner
  ratios=()
  for ((i = 0; i < rounds; i++)); do
    ratios+=("$(awk -v w="${times[i]}" -v n="${native[i]}" 'BEGIN { printf "%.3f", w / n }')")
  done
  echo "$runner: median $(median "${times[@]}") ns against native $(median "${native[@]}") ns;" \
    "median of the rounds' ratios $(median "${ratios[@]}")"
done
