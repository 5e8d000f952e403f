# A private virtual X server for the end-to-end test and the bench command; source this file.
# start_xvfb [LOG] starts Xvfb on the first free display from :90 up, exports DISPLAY, sets
# xvfb_pid and returns 0; it returns 1 when no display could be started. Xvfb takes the
# display's lock itself, so of two runs racing for one number the loser sees another pid in the
# lock and moves on.
start_xvfb() {
    local log=${1:-/dev/null} n _
    for n in $(seq 90 140); do
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >"$log" 2>&1 &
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
