#!/usr/bin/env bash
# Where the real program opens under a real window manager (openbox), which
# draws a title bar and a border around it: at scale 1, 1.5 and 2 on a
# 1920 x 1080 screen and at scale 1 on 1024 x 600. The frame, title bar
# included, lies inside the screen's work area; at scale 1 on the large
# screen the window keeps its 497 x 663 client area and is centred; where
# the window cannot fit it is as tall as the work area allows and scrolls,
# and Tab still reaches the End button (Alt+E ends it from there).
# Usage: window_placement.sh PATH/TO/mic3201calc OUTPUT_DIR
set -euo pipefail

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
binary=$1
out=$2
mkdir -p "$out"
trap stop_xvfb EXIT

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# "X Y WIDTH HEIGHT" of the window's frame: its client area grown by the
# frame extents (left, right, top, bottom) the window manager announces.
frame_of() {
    local info extents
    info=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS) || return 1
    [[ $extents == *=* ]] || return 1
    read -r l r t b <<<"$(tr -d ' ' <<<"${extents#*=}" | tr ',' ' ')"
    awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
        /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /^  Width:/ {w = $2} /^  Height:/ {h = $2}
        END {print x - l, y - t, w + l + r, h + t + b}' <<<"$info"
}

# "X Y WIDTH HEIGHT" of the work area of desktop 0.
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4; }

# Succeeds once the window is where it belongs (prints what it found):
# its frame inside the work area, and either at its full size (the 497 x 663
# form at the scale, rounded) and centred, or, too tall for that, as tall as
# the work area (within a device pixel: the frame's margins are rounded to
# whole window pixels at scale 2), at its top, with a scroll bar beside the
# form. Uses scale.
placed() {
    local frame client full_w full_h
    frame=$(frame_of "$wid") || return 1
    client=$(xwininfo -id "$wid" | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}')
    read -r fx fy fw fh <<<"$frame"
    read -r ax ay aw ah <<<"$(work_area)"
    read -r cw ch <<<"$client"
    echo "frame ${fw}x${fh} at $fx,$fy, client ${cw}x${ch}, work area ${aw}x${ah} at $ax,$ay"
    (( fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah )) || return 1
    full_w=$(awk -v s="$scale" 'BEGIN {printf "%d", 497 * s + 0.5}')
    full_h=$(awk -v s="$scale" 'BEGIN {printf "%d", 663 * s + 0.5}')
    if (( fh - ch + full_h <= ah )); then
        (( cw == full_w && ch == full_h )) &&
            (( (2 * (fx - ax) + fw - aw) ** 2 <= 4 && (2 * (fy - ay) + fh - ah) ** 2 <= 4 ))
    else
        (( fy == ay && ah - fh <= 1 && ch < full_h && cw > full_w ))
    fi
}

# One screen and scale: opens the program, checks it and ends it.
check() {
    local screen=$1 name="${1}_scale_$2"
    scale=$2
    start_xvfb "$screen"
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    started_pids+=("$!")
    poll 10 wm_running || fail "openbox did not start"
    QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8 launch_calculator "$binary"
    local found
    found=$(poll 10 placed) || fail "$name: misplaced: $(placed)"
    echo "$name: ${found##*$'\n'}"
    xdotool windowfocus --sync "$wid"
    # From u_led: i_led, r_sense, u_in, Lin, End; then Enter presses End.
    xdotool key Tab Tab Tab Tab Tab
    import -window root "$out/placement_$name.png"
    xdotool key Return
    poll 10 ended "$app_pid" || fail "$name: End, reached by Tab, did not end the program"
    stop_xvfb
    started_pids=()
}

check 1920x1080 1
check 1920x1080 1.5
check 1920x1080 2
check 1024x600 1
echo "PASS"
