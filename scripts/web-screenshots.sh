#!/usr/bin/env bash
# Renews the browser page's screenshots in docs/screenshots (web-*.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-web
bash scripts/web-build.sh fenwold_site
out=$PWD/docs/screenshots
cd tests/web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node screenshots.mjs "$out"
