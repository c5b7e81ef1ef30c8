#!/usr/bin/env bash
# Installs the npm packages of a folder (default web/) exactly as its
# package-lock.json pins them; a node_modules installed from the same lock
# file is left alone.
set -euo pipefail
cd "$(dirname "$0")/../${1:-web}"
stamp=node_modules/.installed-from-package-lock.json
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
  # No install scripts: nothing may fetch a browser or run a download.
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp"
fi
