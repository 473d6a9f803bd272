#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix: wine-run.sh [--gtest] <wine folder>
# <program> [arguments], or wine-run.sh <wine folder> wineserver <options>. The first run makes
# <wine folder>/prefix; nothing is written to ~/.wine or to the user's XDG folders. When the
# test fixture's Xvfb runs, its display is used.
#   --gtest                           the program is a GoogleTest program: a start in which
#                                     Wine fails before the program reaches its tests (seen on
#                                     a busy machine: no output, 0.01 s) is tried once more
#   PASSABANDA_WINE_FONTS=liberation  a second prefix without the bitmap Windows fonts, where
#                                     Wine draws "MS Sans Serif" in Liberation Sans
set -eu
gtest=no
if [ "$1" = --gtest ]; then
    gtest=yes
    shift
fi
mkdir -p "$1"
dir=$(cd "$1" && pwd)
shift

fonts=${PASSABANDA_WINE_FONTS:-bitmap}
case "$fonts" in
    bitmap) prefix="$dir/prefix" ;;
    liberation) prefix="$dir/prefix-liberation" ;;
    *) echo "wine-run.sh: PASSABANDA_WINE_FONTS is bitmap or liberation, not $fonts" >&2; exit 2 ;;
esac

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export XDG_CONFIG_HOME="$dir/xdg/config" XDG_DATA_HOME="$dir/xdg/data"
export XDG_CACHE_HOME="$dir/xdg/cache" XDG_STATE_HOME="$dir/xdg/state"

# The fixture's Xvfb, while it lives.
if [ -f "$dir/display" ] && [ -f "$dir/xvfb.pid" ] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
    export DISPLAY=":$(cat "$dir/display")"
fi

# One run makes the prefix, the others wait for it.
if [ ! -f "$prefix/.ready" ]; then
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    exec 9>"$prefix.lock"
    flock 9
    if [ ! -f "$prefix/.ready" ]; then
        rm -rf "$prefix"
        wine wineboot -i >/dev/null 2>&1
        # Without a window manager Wine waits 2 s for one at each closed window.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        if [ "$fonts" = bitmap ]; then
            cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
        fi
        wineserver -w
        touch "$prefix/.ready"
    fi
    exec 9>&-
fi

# "wineserver" runs the prefix's server itself: wineserver -p keeps it, -k ends it.
if [ "$1" = wineserver ]; then
    shift
    exec wineserver "$@"
fi
[ "$gtest" = yes ] || exec wine "$@"

# GoogleTest writes "0" into the file TEST_PREMATURE_EXIT_FILE names as its tests begin and
# removes it at their end: a file left empty means the program never got there.
started=$(mktemp "$dir/started.XXXXXX")
trap 'rm -f "$started"' EXIT
export TEST_PREMATURE_EXIT_FILE="Z:${started//\//\\}"
for attempt in 1 2; do
    : >"$started"
    set +e
    wine "$@"
    status=$?
    set -e
    if [ "$status" -eq 0 ] || [ ! -f "$started" ] || [ -s "$started" ] || [ "$attempt" -eq 2 ]; then
        exit "$status"
    fi
    echo "wine-run.sh: Wine ended with status $status before the program began; starting it" \
        "once more" >&2
done
