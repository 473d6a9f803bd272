#!/usr/bin/env bash
# Starts the program on a private Xvfb server and checks what the X server sees: a window
# named exactly "Passa Banda" with a 616 × 404 client area at (129, 83).
# Usage: x11_window_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"

trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true' EXIT
start_xvfb 1024x768

"$program" &
app=$!

for _ in $(seq 100); do
    line=$(xwininfo -root -tree 2>/dev/null | grep '"Passa Banda"' || true)
    [ -n "$line" ] && break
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
