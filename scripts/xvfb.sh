# shellcheck shell=sh
# Sourced by every script that needs a private X server (POSIX sh, for bash and dash alike).
#
# start_xvfb FOLDER SCREEN [OPTION...] starts Xvfb with one screen SCREEN (such as 1024x768x24)
# and the options, listening on no TCP port, on a display number of its own choosing, in a
# session of its own; FOLDER gets its log, xvfb.log. Once the server takes clients, sets xvfb
# to its process id and exports DISPLAY. Fails, showing the log, when the server ends first or
# is not ready within XVFB_LIMIT seconds (60).
#
# start_openbox starts the openbox window manager on that display and sets openbox to its
# process id once it names itself on the root window; fails like start_xvfb.
#
# stop_xvfb ends both, when they run.

start_xvfb() {
    xvfb_folder=$1
    xvfb_screen=$2
    shift 2
    rm -f "$xvfb_folder/display"
    setsid Xvfb -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp "$@" \
        </dev/null >"$xvfb_folder/xvfb.log" 2>&1 3>"$xvfb_folder/display" &
    xvfb=$!
    xvfb_wait "Xvfb" "$xvfb" "$xvfb_folder/xvfb.log" test -s "$xvfb_folder/display" || return 1
    DISPLAY=":$(tr -dc 0-9 <"$xvfb_folder/display")"
    export DISPLAY
}

start_openbox() {
    openbox --sm-disable </dev/null >"$xvfb_folder/openbox.log" 2>&1 &
    openbox=$!
    xvfb_wait "openbox" "$openbox" "$xvfb_folder/openbox.log" xvfb_has_window_manager
}

stop_xvfb() {
    for pid in ${openbox:-} ${xvfb:-}; do
        kill "$pid" 2>/dev/null || true
    done
    openbox=
    xvfb=
}

xvfb_has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# xvfb_wait NAME PID LOG COMMAND...: waits until COMMAND succeeds while PID lives.
xvfb_wait() {
    xvfb_name=$1
    xvfb_pid=$2
    xvfb_log=$3
    shift 3
    xvfb_tries=0
    until "$@"; do
        xvfb_tries=$((xvfb_tries + 1))
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "$xvfb_name ended at its start:" >&2
            cat "$xvfb_log" >&2
            return 1
        fi
        if [ "$xvfb_tries" -gt $((${XVFB_LIMIT:-60} * 10)) ]; then
            echo "$xvfb_name not ready after ${XVFB_LIMIT:-60} s:" >&2
            cat "$xvfb_log" >&2
            return 1
        fi
        sleep 0.1
    done
}
