#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"${MIC_JOBS:-$(nproc)}" --target mic3201calc mic3201calc-cli web
exec ./build/ui/mic3201calc
