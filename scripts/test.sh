#!/usr/bin/env bash
# Builds everything and runs every test: installs what is missing, then configures, builds
# and runs CTest. Under CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${build_packages[@]}" libgtest-dev libbenchmark-dev locales
install_italian_locale

preset=default
[ -n "${CI:-}" ] && preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
