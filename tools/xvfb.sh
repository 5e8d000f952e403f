# A private virtual X server for the end-to-end test and the bench command; source this file.
# start_xvfb [LOG] starts Xvfb on the first free display from :90 up, exports DISPLAY, sets
# xvfb_pid and returns 0; it returns 1 when no display could be started. Runs that start at
# the same time take turns: a server that loses the race for a number removes the winner's
# socket as it exits, so two must never try one number at once.
start_xvfb() {
    local log=${1:-/dev/null} turn="" status=1
    # Another user's lock file cannot be opened: then this run goes without its turn.
    if exec {turn}>>"${TMPDIR:-/tmp}/quorvel-xvfb-start.lock"; then
        flock "$turn"
    else
        turn=""
    fi 2>/dev/null
    try_xvfb_displays "$log" && status=0
    if [ -n "$turn" ]; then
        exec {turn}>&-
    fi
    return $status
}

# The search itself, while this run has its turn; the server does not inherit the turn's lock.
try_xvfb_displays() {
    local log=$1 n _
    for n in $(seq 90 140); do
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        # -noreset: by default the server resets when its last client leaves (the readiness
        # check's xdpyinfo, say), and a program connecting during that reset is refused.
        if [ -n "$turn" ]; then
            Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp -noreset >"$log" 2>&1 {turn}>&- &
        else
            Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp -noreset >"$log" 2>&1 &
        fi
        xvfb_pid=$!
        for _ in $(seq 1 50); do
            if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                break
            fi
            # The lock names the server that won the number: ours, or another run's.
            if [ "$({ tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$xvfb_pid" ] &&
                DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    return 1
}
