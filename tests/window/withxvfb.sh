#!/bin/sh
# Runs a command on a private headless X server, started for it and stopped after it.
# Xvfb picks a free display itself, so several of these can run at once.
#   withxvfb.sh [--wm] command [args...]
# --wm: with a window manager (openbox) that has taken over the screen before the command starts.
set -u
wm=
if [ "${1:-}" = --wm ]; then
    wm=1
    shift
fi
tmp=$(mktemp -d)
xvfb=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# Waits up to 30 s for a file to be written while the process $2 lives.
wait_for() {
    tries=0
    while [ ! -s "$1" ]; do
        if ! kill -0 "$2" 2>/dev/null || [ "$tries" -ge 300 ]; then
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
xvfb=$!
if ! wait_for "$tmp/display" "$xvfb"; then
    echo "Xvfb did not start:" >&2
    cat "$tmp/log" >&2
    exit 1
fi
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY

if [ -n "$wm" ]; then
    # openbox runs its start-up command once it manages the screen.
    openbox --sm-disable --startup "sh -c 'echo up >$tmp/wm'" 2>"$tmp/wm.log" &
    wm_pid=$!
    if ! wait_for "$tmp/wm" "$wm_pid"; then
        echo "the window manager did not start:" >&2
        cat "$tmp/wm.log" >&2
        exit 1
    fi
fi

status=0
"$@" || status=$?
exit "$status"
