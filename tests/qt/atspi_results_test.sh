#!/usr/bin/env bash
# Starts a private Xvfb server and a private D-Bus session, in which atspi_results_test.py
# runs the program with the accessibility bus and reads the results as a screen reader does.
# Usage: atspi_results_test.sh PROGRAM DECIMAL_SEPARATOR
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/xvfb.sh"

runtime=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
start_xvfb "$runtime" 1024x768x24 -dpi 96
export XDG_RUNTIME_DIR=$runtime

dbus-run-session -- timeout 60 /usr/bin/python3 "$here/atspi_results_test.py" "$@"
