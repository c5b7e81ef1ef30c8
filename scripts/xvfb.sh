# Helpers for scripts that drive the real program under Xvfb; source this file.
#   e2e_start BINARY OUT starts what every end-to-end script starts with: sets
#                        binary and out (made if missing), starts Xvfb and
#                        stops it when the script exits.
#   fail MESSAGE...      says FAIL and ends the script with status 1.
#   poll SECONDS CMD...  runs CMD until it succeeds (its output is printed) or
#                        SECONDS pass (status 1); no fixed waits anywhere.
#   start_xvfb [WxH]     starts Xvfb on a free display (1280x1024 unless
#                        given) and exports DISPLAY.
#   stop_xvfb            ends what start_xvfb and the caller started
#                        (the caller appends its own process ids to started_pids).

started_pids=()
xvfb_dir=""

poll() {
    local limit=$1
    shift
    local deadline=$(( $(date +%s%N) + limit * 1000000000 ))
    local output
    while (( $(date +%s%N) < deadline )); do
        if output=$("$@" 2>/dev/null); then
            [[ -n $output ]] && printf '%s\n' "$output"
            return 0
        fi
        sleep 0.01
    done
    return 1
}

start_xvfb() {
    xvfb_dir=$(mktemp -d)
    # Xvfb picks a free display number itself and writes it to descriptor 3;
    # -noreset keeps it from restarting (and refusing clients) whenever the
    # last client leaves.
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -br -noreset -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
    started_pids+=("$!")
    poll 10 test -s "$xvfb_dir/display" || { echo "Xvfb did not start:" >&2; cat "$xvfb_dir/log" >&2; return 1; }
    DISPLAY=":$(head -n 1 "$xvfb_dir/display")"
    export DISPLAY
    poll 10 xdpyinfo >/dev/null || { echo "display $DISPLAY does not answer" >&2; return 1; }
}

# True once process $1 has ended (gone, or a zombie waiting to be reaped).
ended() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}

stop_xvfb() {
    local pid
    for (( i = ${#started_pids[@]} - 1; i >= 0; i-- )); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [[ -n $xvfb_dir ]] && rm -rf "$xvfb_dir"
    return 0
}

# Starts the program (path $1) on the Xvfb display and waits for its window:
# sets app_pid and wid.
launch_calculator() {
    QT_QPA_PLATFORM=xcb "$1" &
    app_pid=$!
    started_pids+=("$app_pid")
    wid=$(poll 20 xdotool search --onlyvisible --name '^MIC3201 Korvane - English Version$') ||
        { echo "FAIL: no window appeared" >&2; return 1; }
    wid=${wid%%$'\n'*}
}

# Presses Alt+E in the focused window and checks that the program ends with
# status 0.
end_with_alt_e() {
    xdotool key alt+e
    poll 10 ended "$app_pid" || { echo "FAIL: the program did not end after Alt+E" >&2; return 1; }
    local status=0
    wait "$app_pid" || status=$?
    [[ $status == 0 ]] || { echo "FAIL: exit status $status" >&2; return 1; }
}

fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_start() {
    binary=$1
    out=$2
    mkdir -p "$out"
    start_xvfb
    trap stop_xvfb EXIT
}
