#!/usr/bin/env bash
# Builds the page (preset web) and serves build/web/site/ at http://127.0.0.1:8000/ with
# the headers a static host should send: installs what is missing first. A port other than
# 8000 may be given.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${web_packages[@]}"
install_node

cmake --preset web
cmake --build --preset web
exec /usr/bin/env python3 web/tools/serve.py build/web/site "${1:-8000}"
