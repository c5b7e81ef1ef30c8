#!/usr/bin/env bash
# Checks AppStream data as a software centre's index would take it:
# appstreamcli finds no error and no warning (pedantic hints are shown), and
# no address in it lies on a reserved or made-up domain, which can never
# load (RFC 2606, RFC 6761).
# Usage: scripts/check_metainfo.sh FILE.metainfo.xml
set -euo pipefail
file=$1

report=$(appstreamcli validate --pedantic --no-net "$file" 2>&1) || true
printf '%s\n' "$report" | sed 's/^/  appstreamcli: /'
if grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAIL: appstreamcli reports an error or a warning in $file" >&2
    exit 1
fi

reserved='https?://([^/<"]*\.)?(example|test|invalid|localhost|example\.(com|net|org))([/:<"]|$)'
if grep -Eo "$reserved" "$file"; then
    echo "FAIL: $file names an address on a reserved domain" >&2
    exit 1
fi
echo "PASS: $file"
