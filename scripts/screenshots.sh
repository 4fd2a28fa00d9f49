#!/usr/bin/env bash
# Takes the screenshots of the README: the unit converter and three pages of
# the vacuum calculator, each from a fresh run of the program under a virtual
# X display. The program has no command-line options, so each run gets a copy
# of the executable in a temporary folder with a settings file beside it that
# chooses the mode, the language and the calculation page.
#
# Usage: scripts/screenshots.sh [executable] [output folder] [language 1-6]
#   defaults: build/src/app/FenwoldCalculator, docs/screenshots, 2 (English)
# Needs Xvfb and ImageMagick's import and convert (scripts/install-deps.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/src/app/FenwoldCalculator}
out=${2:-docs/screenshots}
language=${3:-2}

for tool in Xvfb import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh --with-display" >&2; exit 1; }
done
[ -x "$exe" ] || { echo "no executable at $exe: build the target FenwoldCalculator first" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
xvfb="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
# A black root window, so that trimming the screenshot leaves the program's window.
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# Writes the settings file beside the copied executable: window at 40,40 in
# the given mode and language with 4 decimals; a widths line of zeros, which
# lies outside every field's range and so keeps the designed widths; and the
# current line with no converter selection and the given calculation.
write_settings() { # mode calculation
  printf '%s\r\n' "[FENWOLDCALCULATOR_HEAD]" "40;40;$language;$1;4" "0;0;0;0;0;0;0" \
    "[CUR_DATA]" "-1;-1;-1;0;$2" > "$work/FenwoldCalculator.ini"
}

shoot() { # name mode calculation
  cp "$exe" "$work/FenwoldCalculator"
  write_settings "$2" "$3"
  DISPLAY=$display "$work/FenwoldCalculator" &
  app=$!
  sleep 3
  DISPLAY=$display import -window root "$work/screen.png"
  convert "$work/screen.png" -trim +repage "$out/$1.png"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  echo "saved $out/$1.png"
}

shoot unit-converter 1 1
shoot evacuation-time 2 1
shoot suction-force 2 3
shoot holding-force 2 7
