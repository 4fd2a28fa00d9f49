#!/usr/bin/env bash
# Builds the engine as WebAssembly with Debian's emscripten (build-web) and
# puts the page together in build-web/site. Extra arguments name the targets
# (default: everything, the engine's tests included).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=ON >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-web -j"$(nproc)" "${targets[@]}"
