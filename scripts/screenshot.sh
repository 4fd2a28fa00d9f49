#!/usr/bin/env bash
# Starts the calculator under a virtual X display and saves a screenshot.
# Usage: scripts/screenshot.sh <executable> <out.png> [seconds]
set -euo pipefail
exe=$1 out=$2 wait=${3:-2}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$exe" &
app=$!
sleep "$wait"
DISPLAY=$display import -window root -crop 700x520+150+150 "$out"
