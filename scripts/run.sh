#!/usr/bin/env bash
# Builds the program and starts it: installs what is missing, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${build_packages[@]}"

cmake --preset default
cmake --build --preset default --target PassaBanda
exec build/default/window/qt/PassaBanda
