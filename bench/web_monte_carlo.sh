#!/usr/bin/env bash
# A million Monte Carlo designs in the web page beside mic3201calc-cli, side
# by side in one run (web/bench/monte_carlo_speed.mjs).
# Usage: bench/web_monte_carlo.sh [BUILD_DIR]   (built: cmake --build build --target web mic3201calc-cli)
# MIC_MC_COUNT and MIC_MC_ROUNDS change the run's size and the number of turns.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
export MIC_WEB_DIR=$build/web MIC_CLI=$build/cli/mic3201calc-cli
./scripts/web-npm.sh
node web/bench/monte_carlo_speed.mjs
