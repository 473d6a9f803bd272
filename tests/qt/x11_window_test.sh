#!/usr/bin/env bash
# Starts the program on a private Xvfb server and checks what the X server sees: a window
# named exactly "Passa Banda" with a 616 × 404 client area at (129, 83).
# Usage: x11_window_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb.sh"

scratch=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; stop_xvfb; rm -rf "$scratch"' EXIT
start_xvfb "$scratch" 1024x768x24 -dpi 96

"$program" &
app=$!

# As long as the program runs, for a minute at most: a busy machine starts it slowly.
for _ in $(seq 600); do
    line=$(xwininfo -root -tree 2>/dev/null | grep '"Passa Banda"' || true)
    [ -n "$line" ] || ! kill -0 "$app" 2>/dev/null && break
    sleep 0.1
done
echo "X window: ${line:-none}"
[[ "$line" == *'"Passa Banda": ('*')'*' 616x404+129+83 '* ]] || { echo "no 616x404+129+83 window named \"Passa Banda\""; exit 1; }

id=$(awk '{print $1}' <<<"$line")
names=$(xprop -id "$id" WM_NAME _NET_WM_NAME)
echo "$names"
grep -qx 'WM_NAME(.*) = "Passa Banda"' <<<"$names"
grep -qx '_NET_WM_NAME(UTF8_STRING) = "Passa Banda"' <<<"$names"
echo "window mapped as expected"
