#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line on
# stderr, writes nothing on stdout and ends with exit status 1, not with Qt's
# abort (status 134 and a core dump).
# Usage: no_display.sh PATH/TO/mic3201calc
set -euo pipefail

binary=$1
failed=0

# A display number that nobody serves: no socket and no lock file.
n=900
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
nobody=":$n"

# name | env arguments | what the line must name
cases=(
  "no display at all|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|could not connect to display"
  "no display, xcb asked for|-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb|could not connect to display"
  "a display nobody serves|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$nobody|display $nobody"
  "a display nobody serves, xcb asked for|-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=$nobody|display $nobody"
)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for case in "${cases[@]}"; do
    IFS='|' read -r name settings names <<<"$case"
    read -ra args <<<"$settings"
    status=0
    timeout 30 env "${args[@]}" "$binary" >"$out/stdout" 2>"$out/stderr" || status=$?
    lines=$(wc -l <"$out/stderr")
    line=$(head -n 1 "$out/stderr")
    problem=""
    if [[ $status != 1 ]]; then problem="exit status $status"
    elif [[ -s $out/stdout ]]; then problem="wrote on stdout"
    elif [[ $lines != 1 ]]; then problem="$lines lines on stderr"
    elif [[ $line != "mic3201calc: cannot open a display"* || $line != *"$names"* ]]; then problem="said '$line'"
    fi
    if [[ -n $problem ]]; then
        echo "FAIL ($name): $problem" >&2
        sed 's/^/  stderr: /' "$out/stderr" >&2
        failed=1
    else
        echo "ok ($name): $line"
    fi
done

[[ $failed == 0 ]] && echo "PASS"
exit "$failed"
