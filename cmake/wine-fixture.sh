#!/bin/sh
# The Wine test fixture: wine-fixture.sh start|stop <wine folder>. start makes the prefixes,
# keeps their wineservers running (-p) and starts a private Xvfb (scripts/xvfb.sh), whose
# display number goes to <wine folder>/display for wine-run.sh; stop ends the servers (-k) and
# Xvfb.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)

. "$here/../scripts/xvfb.sh"

# The fixture's Xvfb outlives this script: its process id is kept in <wine folder>/xvfb.pid.
stop_fixture_xvfb() {
    if [ -f "$dir/xvfb.pid" ]; then
        xvfb_end "$(cat "$dir/xvfb.pid")"
        rm -f "$dir/xvfb.pid"
    fi
    rm -f "$dir/display"
}

case "$action" in
start)
    stop_fixture_xvfb
    start_xvfb "$dir" 1280x1024x24
    echo "$xvfb" >"$dir/xvfb.pid"
    # Both prefixes, the bitmap fonts' and Liberation Sans' (wine-run.sh). Wine's own services
    # start here, away from the output that CTest reads of each test; started by a test, they
    # would hold its output open for as long as the server lives.
    # The first program that opens the desktop would otherwise do so under its test's LANG,
    # and the first program it starts would read the number settings from before that LANG.
    for fonts in bitmap liberation; do
        PASSABANDA_WINE_FONTS=$fonts "$here/wine-run.sh" "$dir" wineserver -p </dev/null >/dev/null 2>&1
        PASSABANDA_WINE_FONTS=$fonts "$here/wine-run.sh" "$dir" wineboot </dev/null >/dev/null 2>&1
        PASSABANDA_WINE_FONTS=$fonts "$here/wine-run.sh" "$dir" rundll32 user32.dll,GetDesktopWindow \
            </dev/null >/dev/null 2>&1
    done
    echo "wineserver kept, Xvfb on :$(cat "$dir/display")"
    ;;
stop)
    for fonts in bitmap liberation; do
        PASSABANDA_WINE_FONTS=$fonts "$here/wine-run.sh" "$dir" wineserver -k </dev/null >/dev/null 2>&1 || true
    done
    stop_fixture_xvfb
    ;;
*)
    echo "usage: wine-fixture.sh start|stop <wine folder>" >&2
    exit 2
    ;;
esac
