#!/usr/bin/env bash
# Starts a private Xvfb server and a private D-Bus session, in which atspi_results_test.py
# runs the program with the accessibility bus and reads the results as a screen reader does.
# Usage: atspi_results_test.sh PROGRAM DECIMAL_SEPARATOR
set -euo pipefail
here=$(dirname "$0")
source "$here/xvfb.sh"

runtime=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$runtime"' EXIT
start_xvfb 1024x768
export XDG_RUNTIME_DIR=$runtime

dbus-run-session -- timeout 60 /usr/bin/python3 "$here/atspi_results_test.py" "$@"
