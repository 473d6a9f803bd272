# shellcheck shell=sh
# Sourced by every script that needs a private X server (POSIX sh, for bash and dash alike).
#
# start_xvfb FOLDER SCREEN [OPTION...] starts Xvfb with one screen SCREEN (such as 1024x768x24)
# and the options, listening on no TCP port, on a display number of its own, in a session of
# its own, never reset (a reset as the last client leaves turns away the clients that come
# meanwhile); FOLDER gets its log, xvfb.log. Once the server takes clients, sets xvfb to its
# process id and exports DISPLAY. Fails, showing the log, when no server is ready within
# XVFB_LIMIT seconds (60) in eight tries. Needs xdpyinfo (x11-utils).
#
# start_openbox starts the openbox window manager on that display and sets openbox to its
# process id once it names itself on the root window; fails like start_xvfb.
#
# stop_xvfb ends both, when they run, and waits until they have gone: an X server removes its
# socket and lock as it ends, and would remove those of the next server that took its number.

start_xvfb() {
    xvfb_folder=$1
    xvfb_screen=$2
    shift 2
    # A display number drawn at random from 100 to 32867, away from the low numbers other
    # servers pick: a server that ends removes the socket of its number, which the next server
    # to take that number would lose. Drawn again when taken, or when no client gets in.
    for xvfb_attempt in 1 2 3 4 5 6 7 8; do
        xvfb_number=$((100 + $(od -An -N2 -tu2 /dev/urandom | tr -dc 0-9) % 32768))
        rm -f "$xvfb_folder/display"
        setsid Xvfb ":$xvfb_number" -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp -noreset "$@" \
            </dev/null >"$xvfb_folder/xvfb.log" 2>&1 3>"$xvfb_folder/display" &
        xvfb=$!
        if xvfb_wait "Xvfb" "$xvfb" "$xvfb_folder/xvfb.log" test -s "$xvfb_folder/display" \
            2>/dev/null; then
            DISPLAY=":$(tr -dc 0-9 <"$xvfb_folder/display")"
            export DISPLAY
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        xvfb_end "$xvfb"
    done
    echo "Xvfb did not start in $xvfb_attempt tries:" >&2
    cat "$xvfb_folder/xvfb.log" >&2
    return 1
}

start_openbox() {
    openbox --sm-disable </dev/null >"$xvfb_folder/openbox.log" 2>&1 &
    openbox=$!
    xvfb_wait "openbox" "$openbox" "$xvfb_folder/openbox.log" xvfb_has_window_manager
}

stop_xvfb() {
    for pid in ${openbox:-} ${xvfb:-}; do
        xvfb_end "$pid"
    done
    openbox=
    xvfb=
}

# xvfb_end PID: ends the process and waits, ten seconds at most, until it has gone (or is a
# zombie, when another process started it).
xvfb_end() {
    kill "$1" 2>/dev/null || return 0
    wait "$1" 2>/dev/null || true
    xvfb_tries=0
    while [ "$xvfb_tries" -lt 100 ]; do
        case "$(ps -o stat= -p "$1" 2>/dev/null)" in
            '' | Z*) return 0 ;;
        esac
        xvfb_tries=$((xvfb_tries + 1))
        sleep 0.1
    done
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
