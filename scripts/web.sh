#!/usr/bin/env bash
# Installs what is missing, builds the engine as WebAssembly and the page, and
# serves it on the loopback address, printing its address, until stopped
# (Ctrl+C). Arguments go to the server: --port N, --verbose.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-web
bash scripts/web-build.sh fenwold_site
exec /usr/bin/python3 scripts/web-serve.py build-web/site "$@"
