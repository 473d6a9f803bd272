#!/usr/bin/env bash
# The real program under openbox at the QT_SCALE_FACTOR that CTest sets: the window asks for
# the form's size as its least, in device pixels, and a user who drags its corner past that
# gets exactly that size, one side at a time. Runs inside on_xvfb.sh --window-manager.
# Usage: minimum_size_test.sh PROGRAM
set -euo pipefail
program=$1
scale=${QT_SCALE_FACTOR:-1}
# The form's 616 × 404 logical pixels on the screen.
read -r least_width least_height < <(
    awk -v s="$scale" 'BEGIN { printf "%d %d\n", 616 * s + 0.5, 404 * s + 0.5 }')
least=${least_width}x$least_height

"$program" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT

# until_true SECONDS COMMAND...: polls COMMAND while the program runs, for SECONDS at most.
until_true() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        kill -0 "$app" 2>/dev/null || { echo "the program ended" >&2; return 1; }
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
window=
framed() {
    window=$(xdotool search --name '^Passa Banda$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}
until_true 60 framed || { echo "no framed window named \"Passa Banda\""; exit 1; }

# The client area's size, WIDTHxHEIGHT, and the frame's place and size, as X has them now.
size() {
    xwininfo -id "$window" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
        END { print w "x" h }'
}
frame_geometry() {
    local frame
    frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ { print $4 }')
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
        END { print x, y, w, h }'
}

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
grep -q "program specified minimum size: $least_width by $least_height\$" <<<"$hints" ||
    { echo "the least size asked is not $least"; exit 1; }
start=$(size)
echo "at $scale: $start, least $least"

# resized X Y BEFORE: moves the pointer to (X, Y), to a pixel left of it every other time, and
# answers whether the client's size has changed from BEFORE.
nudge=0
resized() {
    xdotool mousemove $(($1 - nudge)) "$2"
    nudge=$((1 - nudge))
    [ "$(size)" != "$3" ]
}

# drag DX DY: presses the first button on the frame's bottom-right corner and moves the pointer
# by (DX, DY), again and again, until openbox has resized the client (both places ask for the
# same size, or for one pixel of width less); then releases the button and answers the
# client's size.
drag() {
    local x y w h before
    read -r x y w h < <(frame_geometry)
    before=$(size)
    local grip_x=$((x + w - 3)) grip_y=$((y + h - 2))
    xdotool mousemove "$grip_x" "$grip_y" mousedown 1
    if ! until_true 20 resized $((grip_x + $1)) $((grip_y + $2)) "$before"; then
        xdotool mouseup 1
        echo "the drag by ($1, $2) changed nothing: still $before" >&2
        return 1
    fi
    xdotool mouseup 1
    size
}

# expect WHAT GOT WANTED
expect() {
    echo "$1: $2"
    [ "$2" = "$3" ] || { echo "expected $3"; exit 1; }
}

# Narrower than the form and 40 pixels taller: held at the form's width.
read -r width height < <(tr x ' ' <<<"$start")
expect "dragged narrower and taller" "$(drag -$((width - 100)) 40)" \
    "${least_width}x$((height + 40))"
# Then lower than the form: held at its height.
expect "dragged lower" "$(drag 0 -$((height - 50)))" "$least"
echo "the window holds the form's size"
