#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds
# and runs the whole suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan), the program for Windows under wine,
# and the engine as WebAssembly with the browser page. Any finding fails the run.
# With --quick, the everyday loop: the format check, the plain build and its
# tests, nothing after them. CI runs the whole script.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
for argument in "$@"; do
  case "$argument" in
    --quick) quick=true ;;
    *)
      echo "usage: scripts/test.sh [--quick]" >&2
      exit 2
      ;;
  esac
done
if $quick; then
  scripts/install-deps.sh
else
  scripts/install-deps.sh --with-windows --with-package --with-web --with-display
fi
jobs=$(nproc)
# Every source as .clang-format lays it out (the version Debian 12 ships).
bash scripts/check-format.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
if $quick; then exit 0; fi
# The Debian package of that build: built, checked, installed, run, removed.
bash scripts/package-test.sh build-test

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DFENWOLD_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The program for Windows (MinGW-w64), its tests run under wine: the numbers
# must not depend on the C runtime. With the Qt for Windows cache
# (scripts/build-qt-windows.sh) the whole program, its setup and the window
# suite (scripts/windows-test.sh); without it the engine and fenwold-calc.
if [ -f "${FENWOLD_QT_WINDOWS:-$HOME/.cache/fenwold/qt-6.4.2-mingw}/.fenwold-qt-complete" ]; then
  bash scripts/windows-test.sh
else
  cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON >/dev/null
  cmake --build build-windows -j"$jobs"
  ctest --test-dir build-windows --output-on-failure
  bash scripts/windows-test.sh
fi

# The engine as WebAssembly, its tests under node, and the browser page in
# headless Chromium, compared with fenwold-calc of build-test.
bash scripts/web-test.sh
