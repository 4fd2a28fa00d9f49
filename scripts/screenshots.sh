#!/usr/bin/env bash
# Takes the screenshots of the README: the unit converter and three pages of
# the vacuum calculator, each from a fresh run of the program under a virtual
# X display. The program has no command-line options, so each run gets a copy
# of the executable in a temporary folder with a settings file beside it that
# chooses the mode, the language and the calculation page.
#
# Usage: scripts/screenshots.sh [executable] [output folder] [language 1-6]
#   defaults: build/src/app/FenwoldCalculator, docs/screenshots, 2 (English)
# Each shot types a worked example into the page's fields (xdotool clicks a
# field by its place in the window and types the value), so the pictures show
# results rather than zeros.
# Needs Xvfb, xdotool and ImageMagick's import and convert
# (scripts/install-deps.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/src/app/FenwoldCalculator}
out=${2:-docs/screenshots}
language=${3:-2}

for tool in Xvfb xdotool import convert; do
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
# current line with the converter's category, start and target unit numbers
# and the calculation.
write_settings() { # mode current-line
  printf '%s\r\n' "[FENWOLDCALCULATOR_HEAD]" "40;40;$language;$1;4" "0;0;0;0;0;0;0" \
    "[CUR_DATA]" "$2" > "$work/FenwoldCalculator.ini"
}

# Clicks the field at x,y of the window's client area, replaces its text and
# waits for the result to show.
type_into() { # x y text
  DISPLAY=$display xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)) click 1 key ctrl+a type "$3"
  sleep 0.3
}

shoot() { # name mode current-line [x y text]...
  local name=$1 mode=$2 current=$3
  shift 3
  cp "$exe" "$work/FenwoldCalculator"
  write_settings "$mode" "$current"
  DISPLAY=$display "$work/FenwoldCalculator" &
  app=$!
  local window
  window=$(DISPLAY=$display xdotool search --sync --onlyvisible --name "Fenwold Calculator" | head -n 1)
  sleep 1
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window" | sed 's/^X=/win_x=/; s/^Y=/win_y=/' | grep '^win_')"
  while [ $# -ge 3 ]; do
    type_into "$1" "$2" "$3"
    shift 3
  done
  sleep 1
  DISPLAY=$display import -window root "$work/screen.png"
  convert "$work/screen.png" -trim +repage "$out/$name.png"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  echo "saved $out/$name.png"
}

# The places are those of the fields in the window (see the pictures); the
# decimal separator of the virtual display's locale is the point.
# 26.2 miles in kilometres.
shoot unit-converter 1 "2;7;5;0;1" 360 180 26.2
# 100 l/min pump, 10,000 cm³ volume, -0.6 bar: 6.9983 s.
shoot evacuation-time 2 "-1;-1;-1;0;1" 264 157 100 264 185 10000
# A 50 mm cup at -0.6 bar.
shoot suction-force 2 "-1;-1;-1;0;3" 264 157 50
# A 10 kg workpiece at 1 m/s², friction 0.5, safety factor 2.
shoot holding-force 2 "-1;-1;-1;0;7" 185 157 10
