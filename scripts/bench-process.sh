#!/usr/bin/env bash
# Builds the calculator and its floor in Release and times both as whole
# processes under Xvfb with no window manager: from the process start to the
# first mapped top-level window, with the peak RSS at that moment. The floor
# is a plain Qt window with the main window's count of controls of each kind.
# Usage: scripts/bench-process.sh [RUNS] [--verbose]   (RUNS defaults to 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=15
verbose=()
for argument in "$@"; do
  case "$argument" in
    --verbose) verbose=(--verbose) ;;
    *) runs=$argument ;;
  esac
done
[[ "$runs" =~ ^[0-9]+$ ]] && [ "$runs" -ge 11 ] || { echo "bench-process.sh: RUNS is a number of at least 11" >&2; exit 2; }

scripts/install-deps.sh --with-bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFENWOLD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
nice -n 10 cmake --build build-bench -j2 --target FenwoldCalculator fenwold_floor fenwold_count_controls

# The programs run from copies in an empty folder: no settings file lies
# beside them, and a program killed with SIGKILL (or the count, which does
# not close the window) writes none.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" && mkdir -m 700 "$work/home"
cp build-bench/src/app/FenwoldCalculator build-bench/bench/process/fenwold_floor \
  build-bench/bench/process/fenwold_count_controls "$work/bin/"

controls=$(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_RUNTIME_DIR="$work/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$work/bin/fenwold_count_controls" \
  2>"$work/classes.txt")
echo "Controls of the main window after start-up, by kind (the floor's arguments): $controls"
grep -v QStandardPaths "$work/classes.txt" | sed 's/^/  /'
if [ -n "$(ls -A "$work/home")" ] || compgen -G "$work/bin/*.ini" >/dev/null; then
  echo "bench-process.sh: the count wrote files" >&2
  exit 1
fi

echo "$(date -u '+%F %H:%M UTC'), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores," \
  "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev | cut -d+ -f1), load average $(cut -d' ' -f1-3 /proc/loadavg)"
/usr/bin/python3 bench/process/start_to_map.py --runs "$runs" "${verbose[@]}" \
  "floor=$work/bin/fenwold_floor,${controls// /,}" "calculator=$work/bin/FenwoldCalculator"
echo "load average afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
