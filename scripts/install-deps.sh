#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, and
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail
packages=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-crosextra-carlito desktop-file-utils appstream libcli11-dev nlohmann-json3-dev)
[ "${1:-}" = "--with-display" ] && packages+=(xvfb xauth imagemagick xdotool)
[ "${1:-}" = "--with-bench" ] && packages+=(units)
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
