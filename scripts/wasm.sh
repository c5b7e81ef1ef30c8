#!/usr/bin/env bash
# Builds the core for WebAssembly with Debian's Emscripten into build-wasm/
# and, with "test", runs its tests there under Node.js.
#
#   scripts/wasm.sh          configure and build
#   scripts/wasm.sh test     ... then run the core's tests (a CTest entry of the native build)
set -euo pipefail
cd "$(dirname "$0")/.."

# Emscripten's JavaScript optimiser needs acorn, which Debian ships for its own
# Node.js; the machine's node may be another.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
jobs="${MIC_JOBS:-$(nproc)}"

emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-wasm -j"$jobs"
if [ "${1:-}" = test ]; then
  ctest --test-dir build-wasm --output-on-failure
fi
