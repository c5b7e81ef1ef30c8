#!/usr/bin/env bash
# What a screen reader reads of the real program: the program under Xvfb,
# with its accessibility bridge on, in a D-Bus session of its own (the
# accessibility bus and registry start inside it); screen_reader.py reads
# the window over AT-SPI as a screen reader does.
# Usage: screen_reader.sh PATH/TO/mic3201calc OUTPUT_DIR
set -euo pipefail

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
e2e_start "$@"

# Debian's own Python, where python3-pyatspi is installed. The session's
# services (the accessibility bus and registry) see no display, so none of
# them outlives the X server; the script hands it to the program and xdotool.
timeout 90 env -u DISPLAY SCREEN_READER_DISPLAY="$DISPLAY" \
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$binary" "$out"
