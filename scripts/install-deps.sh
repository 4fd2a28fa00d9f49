#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, and
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail
# qt6-base-dev brings Qt Print Support; poppler-utils (pdftotext, pdftoppm)
# lets the tests read the calculation sheet's PDF.
packages=(g++ cmake make qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-crosextra-carlito desktop-file-utils appstream libcli11-dev nlohmann-json3-dev clang-format poppler-utils)
for option in "$@"; do
  case "$option" in
    # Xvfb with the openbox window manager also runs the window tests that
    # need a real window manager (tests/ui/under-window-manager.sh); a D-Bus
    # session with the AT-SPI bus and Python's AT-SPI client read the program
    # as a screen reader does (tests/ui/at-spi/).
    --with-display) packages+=(xvfb xauth imagemagick xdotool openbox dbus-daemon at-spi2-core python3-pyatspi) ;;
    # The Windows build and its test runs (scripts/test.sh); building Qt for
    # Windows from Debian's sources (dpkg-source, ninja), the program's icon
    # (icotool), its setup (NSIS), the clipboard of the wine test (xclip) and
    # the German locale the window suite runs in under wine (locales-all).
    --with-windows) packages+=(g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev ninja-build icoutils nsis xclip locales-all) ;;
    # Building, checking and installing the Debian package (scripts/package-test.sh).
    --with-package) packages+=(dpkg-dev lintian) ;;
    # clang with libFuzzer and the address and undefined-behaviour sanitizer
    # runtimes (libclang_rt.*), for scripts/fuzz.sh, and llvm-symbolizer for
    # function names and lines in their reports. The names follow Debian's
    # default clang version (14 on Debian 12).
    --with-fuzz) packages+=(clang libclang-rt-dev llvm) ;;
    # GNU units, the yardstick of the conversion benchmark; Xvfb, xev, xmessage
    # and Python for the whole-process start-up benchmark.
    --with-bench) packages+=(units xvfb x11-utils python3) ;;
    # The engine as WebAssembly (emscripten), the page's local server (Debian's
    # python3) and its browser tests (chromium; npm for Playwright, where no
    # npm came with node).
    --with-web)
      packages+=(emscripten chromium python3)
      command -v npm >/dev/null || packages+=(npm)
      ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
