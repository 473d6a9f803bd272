#!/usr/bin/env bash
# Starts a private Xvfb server and a private D-Bus session, in which atspi_results_test.py
# runs the program with the accessibility bus and reads the results as a screen reader does.
# Usage: atspi_results_test.sh PROGRAM DECIMAL_SEPARATOR
set -euo pipefail
here=$(dirname "$0")

runtime=$(mktemp -d)
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
read -r -t 10 display <&"$displayfd"
export DISPLAY=":$display" XDG_RUNTIME_DIR=$runtime

dbus-run-session -- timeout 60 /usr/bin/python3 "$here/atspi_results_test.py" "$@"
