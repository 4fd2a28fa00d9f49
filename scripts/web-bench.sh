#!/usr/bin/env bash
# Figures of the browser page on the local server (README, "In the browser"):
# navigation to the first result with a cold cache, keystroke to result, bytes
# transferred compressed. RUNS=N sets the number of cold loads (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-web
bash scripts/web-build.sh fenwold_site
cd tests/web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node bench.mjs
