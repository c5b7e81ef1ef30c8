#!/usr/bin/env bash
# What Orca says: the real screen reader and the real program under Xvfb, in
# a D-Bus session of their own. Without a speech server Orca still writes
# every utterance to its debug log as "SPEECH OUTPUT"; that log is what a
# blind user would hear. Typing 25 into the supply box and Tab must be heard
# as the lines the recalculation writes, after the box the focus moved to;
# 100000 in the inductance box and Enter (the focus stays) as well; the
# prompt line that ends every pass is never heard.
# Usage: orca_speech.sh PATH/TO/mic3201calc OUTPUT_DIR
set -euo pipefail

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"

# Every line Orca has spoken so far, one a line (an utterance may hold several).
spoken_lines() {
    python3 - "$orca_log" <<'EOF'
import re, sys
log = open(sys.argv[1], encoding="utf-8", errors="replace").read().replace("\r", "")
for said in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established'", log, re.S):
    for line in said.splitlines():
        print(line.strip())
EOF
}

# Succeeds once Orca has said a line that contains $1.
heard() { grep -qF -e "$1" <<<"$(spoken_lines)"; }

# The line number, among all spoken, of the last line that contains $1.
last_heard_at() { grep -nF -e "$1" <<<"$(spoken_lines)" | tail -n 1 | cut -d: -f1; }

require_heard() {
    poll 20 heard "$1" >/dev/null || {
        echo "Orca said:" >&2
        spoken_lines | sed 's/^/  /' >&2
        fail "Orca did not say \"$1\""
    }
}

if [[ -z ${ORCA_SESSION_DISPLAY:-} ]]; then
    e2e_start "$@"
    # The session's services see no display, so none of them outlives the
    # X server; Orca and the program get it inside.
    timeout 130 env -u DISPLAY ORCA_SESSION_DISPLAY="$DISPLAY" \
        dbus-run-session -- bash "$0" "$binary" "$out"
    exit
fi

# Inside the D-Bus session: the accessibility bus starts on first use.
binary=$1
out=$2
export DISPLAY=$ORCA_SESSION_DISPLAY
orca_log=$out/orca.log
home=$out/orca-home
rm -rf "$home" "$orca_log"
mkdir -p "$home/stubs"
# Orca without speech server and braille display: modules that fail to
# import make it log what it would say instead of waiting for either.
for module in speechd brlapi; do
    echo 'raise ImportError("not on this test machine")' >"$home/stubs/$module.py"
done

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Orca writes its log through Python's buffered files, which reach the disk
# in blocks; written to a terminal they go line by line, so the log is read
# as it grows. script(1) is that terminal, and keeps the log in $orca_log.
mkfifo "$home/terminal.in"
exec 7<>"$home/terminal.in"  # the terminal's input, open until the script ends
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    GSETTINGS_BACKEND=memory PYTHONPATH=$home/stubs \
    script --quiet --flush --command "orca --replace --debug-file=/dev/tty" "$orca_log" <&7 >/dev/null 2>&1 &
pids+=("$!")
require_heard "Screen reader on."

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$binary" &
pids+=("$!")
wid=$(poll 20 xdotool search --onlyvisible --name '^MIC3201 Korvane - English Version$') ||
    fail "no window appeared"
wid=${wid%%$'\n'*}
xdotool windowfocus --sync "$wid"
require_heard "V_led_total, total LED voltage, volts"

# Into u_in (client 70, 140; 41 x 24), 25 typed over its text, then Tab.
xdotool mousemove --window "$wid" 90 152 click 1
require_heard "V_in, supply voltage, volts"
xdotool key ctrl+a type 25
xdotool key Tab
require_heard "V_in must be <= 20V!"
require_heard "V_in replaced"
# After the focus moved on, so that presenting L does not cut the lines off.
require_heard "L, inductance, microhenries"
(( $(last_heard_at "V_in must be <= 20V!") > $(last_heard_at "L, inductance, microhenries") )) ||
    fail "the lines were said before the box the focus moved to"

# Enter recalculates and the focus stays in the box.
xdotool key ctrl+a type 100000
xdotool key Return
require_heard "Large difference (>100x) between L and proposed value!"
require_heard "L replaced"

# The prompt line ends every pass unchanged: it is never said again.
if heard "Enter your design parameters"; then
    spoken_lines | sed 's/^/  /' >&2
    fail "Orca said the unchanged prompt line"
fi

spoken_lines >"$out/orca_spoken.txt"
echo "Orca said (also in $out/orca_spoken.txt):"
sed 's/^/  /' "$out/orca_spoken.txt"
echo "PASS"
