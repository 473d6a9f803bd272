#!/usr/bin/env bash
# Runs a window test on a private 1280 × 1024 Xvfb server at 96 dpi with Qt's X platform,
# alone or under the openbox window manager.
# Usage: on_xvfb.sh [--window-manager] COMMAND [ARGUMENT...]
set -euo pipefail
manager=no
if [ "${1:-}" = --window-manager ]; then manager=yes; shift; fi
source "$(dirname "$0")/../../scripts/xvfb.sh"

runtime=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
start_xvfb "$runtime" 1280x1024x24 -dpi 96
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
if [ "$manager" = yes ]; then
    start_openbox
fi

"$@"
