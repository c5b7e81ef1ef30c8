#!/usr/bin/env bash
# Remakes docs/web-screenshot.png, the README's picture of the web page, with
# headless Chromium from the page built in build/web (cmake --build build --target web).
# Usage: scripts/web-screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/web/index.html ]] || { echo "build the page first: cmake --build build --target web" >&2; exit 1; }
./scripts/web-npm.sh
node web/tools/screenshot.mjs "${1:-docs/web-screenshot.png}"
