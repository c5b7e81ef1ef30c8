#!/usr/bin/env bash
# The real program under a real X server: typing 25 into the supply box and
# pressing Tab lowers it to 20.00 and turns the box fuchsia (255, 0, 255).
# Usage: edit_supply.sh PATH/TO/mic3201calc OUTPUT_DIR
set -euo pipefail

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
e2e_start "$@"

launch_calculator "$binary"
xdotool windowfocus --sync "$wid"

# Inside u_in (client 70, 140; 41 x 24), away from its text.
fuchsia_pixels() {
    import -window "$wid" -crop 30x16+76+144 -depth 8 txt:- 2>/dev/null | grep -c '#FF00FF'
}
[[ $(fuchsia_pixels) == 0 ]] || fail "u_in is fuchsia before the edit"

xdotool mousemove --window "$wid" 90 152 click 1
xdotool key ctrl+a
xdotool type 25
xdotool key Tab

turned() { (( $(fuchsia_pixels) > 100 )); }
poll 10 turned || fail "u_in did not turn fuchsia"
import -window root "$out/edit_supply.png"
echo "screenshot: $out/edit_supply.png"

end_with_alt_e
echo "PASS"
