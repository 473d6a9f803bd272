#!/usr/bin/env bash
# Runs a window test on a private 1280 × 1024 Xvfb server at 96 dpi with Qt's X platform,
# alone or under the openbox window manager.
# Usage: on_xvfb.sh [--window-manager] COMMAND [ARGUMENT...]
set -euo pipefail
manager=no
if [ "${1:-}" = --window-manager ]; then manager=yes; shift; fi
source "$(dirname "$0")/xvfb.sh"

runtime=$(mktemp -d)
trap 'kill ${openbox:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$runtime"' EXIT
start_xvfb 1280x1024
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb

if [ "$manager" = yes ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    openbox=$!
    # Running once it names itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start"; exit 1; }
fi

"$@"
