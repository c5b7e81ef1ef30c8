#!/usr/bin/env bash
# Builds the web page with Emscripten into build/web (or the folder given):
# index.html with its modules, WebAssembly and pictures, and the one-file
# page mic3201calc.html, in the Emscripten configuration build-wasm/ that
# scripts/wasm.sh also builds the core's tests in.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/web}")

./scripts/web-npm.sh
# Debian's Emscripten finds its JavaScript tools (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build-wasm/CMakeCache.txt ] || ! grep -qxF "MIC_WEB_OUTPUT_DIR:PATH=$out" build-wasm/CMakeCache.txt; then
  emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DMIC_WEB_OUTPUT_DIR="$out" >/dev/null
fi
cmake --build build-wasm -j"${MIC_JOBS:-2}" --target web_page
