#!/usr/bin/env bash
# Builds everything and runs every test: installs what is missing, then configures, builds
# and runs CTest: the Linux program, the Windows program under Wine, the page, the
# sanitizers, the fuzzers. Under CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${build_packages[@]}" "${test_packages[@]}"
install_italian_locale

preset=default
[ -n "${CI:-}" ] && preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"

# The Windows program, cross-built with mingw-w64, and its tests under Wine.
install_missing "${windows_packages[@]}"
cmake --preset windows
cmake --build --preset windows
ctest --preset windows

# The page: the module and the design and window suites under node, the page in Chromium.
install_missing "${web_packages[@]}" "${web_test_packages[@]}"
install_node
npm ci --prefix web --no-audit --no-fund
cmake --preset web
cmake --build --preset web
ctest --preset web

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then a minute
# of fuzzing for each libFuzzer harness.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
bash scripts/fuzz.sh 60
