#!/usr/bin/env bash
# Runs the program under the Orca screen reader on a private Xvfb server and D-Bus session:
# speech-dispatcher's only voice appends every text it is given to a file, and
# orca_speech_test.py presses real keys and reads what was spoken. Everything Orca and
# speech-dispatcher write stays in one temporary folder (its own HOME and XDG folders); with
# ORCA_TEST_LOGS set, Orca's debug log, speech-dispatcher's and the spoken lines are copied there.
# Usage: orca_speech_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
source "$here/../../scripts/xvfb.sh"

root=$(mktemp -d)
keep_logs() {
    [ -n "${ORCA_TEST_LOGS:-}" ] || return 0
    mkdir -p "$ORCA_TEST_LOGS" && cp -r "$root/logs/." "$ORCA_TEST_LOGS/" || true
}
trap 'stop_xvfb; keep_logs; rm -rf "$root"' EXIT
mkdir -p "$root"/{home,config/speech-dispatcher/modules,data,cache,state,runtime,logs,orca}
chmod 700 "$root/runtime"
export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data \
    XDG_CACHE_HOME=$root/cache XDG_STATE_HOME=$root/state XDG_RUNTIME_DIR=$root/runtime
export SPEECHD_ADDRESS=unix_socket:$root/runtime/speechd.sock
# An Italian user: Orca's own words in Italian, results with the decimal comma.
export LC_ALL=it_IT.UTF-8

# A speech-dispatcher whose one module writes instead of speaking: each text on its own line.
spoken=$root/logs/spoken.txt
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$root/runtime/speechd.sock"
LogLevel 3
LogDir "$root/logs"
AudioOutputMethod "libao"
DefaultModule writer
DefaultLanguage "it"
AddModule "writer" "sd_generic" "writer.conf"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/writer.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$spoken'"
GenericMaxChunkLength 10000
GenericDelimiters "\\\\"
AddVoice "it" "male1" "writer"
AddVoice "en" "male1" "writer"
GenericLanguage "it" "it" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF
: >"$spoken"
# The module opens a sound device before it runs the command: libao's null one.
echo default_driver=null >"$HOME/.libao"

start_xvfb "$root/logs" 1024x768x24 -dpi 96
# A window manager, which gives the window the keyboard focus as a desktop does.
start_openbox

dbus-run-session -- timeout 300 /usr/bin/python3 "$here/orca_speech_test.py" "$program" "$root"
