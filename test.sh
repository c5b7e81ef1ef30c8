#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test of the calculator.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh --test
jobs="${MIC_JOBS:-$(nproc)}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
./scripts/package.sh build
./scripts/sanitize.sh
./scripts/fuzz.sh
