#!/usr/bin/env bash
# The real program under a real X server: the window opens with its caption,
# its fixed 497 x 663 client area, centred; a screenshot is saved for a person
# to look at; Alt+E ends the process with status 0.
# Usage: startup_and_end.sh PATH/TO/mic3201calc OUTPUT_DIR
set -euo pipefail

title='MIC3201 Korvane - English Version'
# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
e2e_start "$@"

launch_calculator "$binary"

caption=$(xdotool getwindowname "$wid")
[[ $caption == "$title" ]] || fail "caption is '$caption'"

info=$(xwininfo -id "$wid")
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[[ $width == 497 && $height == 663 ]] || fail "client area is ${width}x${height}"
# Centred on the 1280 x 1024 screen (no window manager draws a frame here).
(( left >= 391 - 1 && left <= 391 + 1 && top >= 180 - 1 && top <= 180 + 1 )) || fail "placed at $left,$top"

# The window manager is asked for a fixed size: minimum equals maximum.
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 497 by 663' <<<"$hints" || fail "minimum size hint: $hints"
grep -q 'program specified maximum size: 497 by 663' <<<"$hints" || fail "maximum size hint: $hints"

# Wait until the window has painted: the circuit picture's white shows at
# client point (40, 110), then photograph the screen.
painted() { [[ $(import -window "$wid" -crop 1x1+40+110 -depth 8 txt:- 2>/dev/null | tail -n 1) == *'#FFFFFF'* ]]; }
poll 10 painted >/dev/null || fail "the window never painted its picture"
import -window root "$out/startup.png"
echo "screenshot: $out/startup.png"

# Alt+E presses the End button; the keyboard goes to the focused window.
xdotool windowfocus --sync "$wid"
end_with_alt_e
echo "PASS"
