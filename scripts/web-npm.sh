#!/usr/bin/env bash
# Installs the web page's npm packages exactly as web/package-lock.json pins
# them; a node_modules that already matches the lock file is left alone.
set -euo pipefail
cd "$(dirname "$0")/../web"
if ! cmp -s package-lock.json node_modules/.package-lock.json 2>/dev/null; then
  # No install scripts: nothing may fetch a browser or run a download.
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
fi
