#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds
# and runs the whole suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan). Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-windows --with-package --with-display
jobs=$(nproc)
# Every source as .clang-format lays it out (the version Debian 12 ships).
bash scripts/check-format.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
# The Debian package of that build: built, checked, installed, run, removed.
bash scripts/package-test.sh build-test

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DFENWOLD_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The engine once more as Windows executables (MinGW-w64), its tests run
# under wine: the numbers must not depend on the C runtime.
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-windows -j"$jobs"
ctest --test-dir build-windows --output-on-failure
