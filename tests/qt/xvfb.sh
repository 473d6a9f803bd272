# shellcheck shell=bash disable=SC2034
# Sourced by the tests on a private X server. start_xvfb SIZE starts Xvfb with one screen of
# SIZE (such as 1024x768) at 24 bits and 96 dpi, on a display number of its own choosing; it
# sets xvfb to the server's process id and exports DISPLAY once the server is ready.
start_xvfb() {
    local displayfd display
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "${1}x24" -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 10 display <&"$displayfd"
    exec {displayfd}>&-
    export DISPLAY=":$display"
}
