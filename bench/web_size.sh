#!/usr/bin/env bash
# The page's first visit: bytes sent (gzip) and the time to a ready window, against a floor
# page and a bare page, in headless Chromium (bench/web_first_visit.mjs). Builds preset web
# first; needs web/node_modules (npm ci --prefix web).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
node bench/web_first_visit.mjs build/web/site "${1:-15}"
