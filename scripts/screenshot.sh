#!/usr/bin/env bash
# Remakes docs/screenshot.png, the picture of the README and the AppStream
# data: the built program under Xvfb after one recalculation (25 V typed into
# the supply box and Tab, which lowers it to 20 V and marks it fuchsia), the
# window alone, without a frame.
# Usage: scripts/screenshot.sh [PATH/TO/mic3201calc] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/ui/mic3201calc}
output=${2:-docs/screenshot.png}
[[ -x $binary ]] || { echo "build the program first: cmake --build build --target mic3201calc" >&2; exit 1; }

# shellcheck source=xvfb.sh
source scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT

# The full stop as decimal separator, whatever this machine's locale says.
export LC_ALL=C.UTF-8
launch_calculator "$binary"
xdotool windowfocus --sync "$wid"

# Into u_in (client 70, 140; 41 x 24), replace its text, leave it with Tab.
xdotool mousemove --window "$wid" 90 152 click 1
xdotool key ctrl+a
xdotool type 25
xdotool key Tab

# Wait until the pass has shown its message and u_in has turned fuchsia.
fuchsia() { (( $(import -window "$wid" -crop 30x16+76+144 -depth 8 txt:- 2>/dev/null | grep -c '#FF00FF') > 100 )); }
poll 10 fuchsia || { echo "the recalculation did not show" >&2; exit 1; }

mkdir -p "$(dirname "$output")"
# No time stamps inside, so that an unchanged window gives an unchanged file.
import -window "$wid" -strip -define png:exclude-chunks=date,time "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
end_with_alt_e
