#!/usr/bin/env bash
# fenwold-calc's batch speed, built in Release: one million rows of the
# evacuation-time calculation (rows per second of CPU time, peak memory), and
# batch convert against GNU units converting the same pairs in one process.
# Usage: scripts/bench-cli.sh [rows] [pairs]
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
pairs=${2:-1000000}
command -v units >/dev/null || { echo "needs GNU units (apt-get install units)"; exit 1; }
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFENWOLD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j2 --target fenwold-calc >/dev/null
calc=build-bench/src/cli/fenwold-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$rows" 'BEGIN { print "flow[l/min],volume,vacuum[bar]"
  for (i = 0; i < n; i++) printf "%d,%dl,-0.%d\n", 100 + i % 50, 10 + i % 7, 1 + i % 8 }' >"$work/evak.csv"
/usr/bin/time -f "%U %M" -o "$work/evak.time" "$calc" batch evacuation-time "$work/evak.csv" >/dev/null
read -r cpu rss <"$work/evak.time"
awk -v n="$rows" -v t="$cpu" -v m="$rss" \
  'BEGIN { printf "batch evacuation-time: %d rows in %.2f s CPU, %.0f rows/s, peak RSS %.1f MB\n", n, t, n / t, m / 1024 }'

awk -v n="$pairs" 'BEGIN { print "value,from,to"; for (i = 0; i < n; i++) printf "%d.5,mile,km\n", i % 1000 }' \
  >"$work/convert.csv"
awk -v n="$pairs" 'BEGIN { for (i = 0; i < n; i++) printf "%d.5 mile\nkm\n", i % 1000 }' >"$work/units.txt"
# CPU time on a shared machine only ever comes out too long, never too short:
# each program runs several times and its shortest run counts. The time is
# the shell's own count of its children's CPU time, to the millisecond. The
# first results of both are shown side by side.
cpu_seconds() {  # the command's user + system CPU time; its input is the caller's
  ( "$@" >/dev/null; times ) | tail -n 1 |
    awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%.3f\n", t }'
}
shortest() {  # RUNS COMMAND...: the shortest CPU time of RUNS runs
  local runs=$1 best="" t
  shift
  for _ in $(seq "$runs"); do
    t=$(cpu_seconds "$@")
    best=$(awk -v a="$best" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "$best"
}
calc_runs=7
units_runs=3
calc_cpu=$(shortest "$calc_runs" "$calc" batch convert "$work/convert.csv")
units_cpu=$(shortest "$units_runs" sh -c 'units -t <"$1"' sh "$work/units.txt")
head -4 "$work/convert.csv" | "$calc" batch convert - | tail -n +2 | cut -d, -f4 >"$work/calc.head"
head -6 "$work/units.txt" | units -t | head -3 >"$work/units.head"
echo "first results: fenwold-calc $(paste -sd' ' "$work/calc.head" | tr -d '\r'), GNU units $(paste -sd' ' "$work/units.head")"
awk -v n="$pairs" -v c="$calc_cpu" -v u="$units_cpu" -v rc="$calc_runs" -v ru="$units_runs" 'BEGIN {
  fc = c / n * 1e6; fu = u / n * 1e6
  printf "convert, %d pairs: fenwold-calc %.3f µs (best of %d runs), GNU units %.3f µs (best of %d) per conversion (CPU), %.1f x faster\n", n, fc, rc, fu, ru, fu / fc }'
