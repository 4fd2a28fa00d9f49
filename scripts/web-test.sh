#!/usr/bin/env bash
# The page's tests: the engine's own test suite built as WebAssembly and run
# under node, then the page in headless Chromium (Playwright from npm, Debian's
# chromium), its results compared with fenwold-calc's over many cases. The
# native fenwold-calc is FENWOLD_CALC, or build-test's; it is built (engine
# and command line only) when neither is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-web
bash scripts/web-build.sh
ctest --test-dir build-web --output-on-failure

calc=${FENWOLD_CALC:-build-test/src/cli/fenwold-calc}
if [ ! -x "$calc" ]; then
  cmake -S . -B build-web-native -DCMAKE_BUILD_TYPE=Release -DFENWOLD_CORE_ONLY=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-web-native -j"$(nproc)" --target fenwold-calc
  calc=build-web-native/src/cli/fenwold-calc
fi
export FENWOLD_CALC=$PWD/$calc FENWOLD_SITE=$PWD/build-web/site

cd tests/web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node --test --test-concurrency=1
