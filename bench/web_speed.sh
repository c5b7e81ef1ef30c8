#!/usr/bin/env bash
# The web page's speed and size figures: cold load beside an empty page, the
# gzip size of what it transfers, the chart's recomputation in the browser
# beside the same work natively, and Lighthouse's scores (lighthouse from
# web/bench/package-lock.json, run on Debian's Chromium).
# Usage: bench/web_speed.sh [BUILD_DIR]   (built: cmake --build build --target web web_sweep_bench)
# MIC_WEB_BASE_DIR=DIR also times another build of the page (an earlier
# commit's), interleaved with this one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
export MIC_WEB_DIR=$build/web

./scripts/web-npm.sh
node web/bench/speed.mjs
"$build"/web-build/web_sweep_bench --benchmark_min_time=0.5 2>/dev/null | grep -E 'LeaveBox|ChartSweep' |
  sed 's/^/native: /'

./scripts/web-npm.sh web/bench
node web/bench/lighthouse.mjs
