#!/usr/bin/env bash
# Builds fenwold_bench in Release and prints the time per call of each
# benchmark. Extra arguments go to the benchmark (e.g. --benchmark_filter=Calc).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFENWOLD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target fenwold_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/fenwold_bench --benchmark_min_time=0.2 --benchmark_format=csv "$@" 2>/dev/null |
  awk -F, 'NR == 1 { next }
           { name = $1; gsub(/"/, "", name); unit = $5; t = $4
             if (unit == "ns") us = t / 1000; else if (unit == "us") us = t; else if (unit == "ms") us = t * 1000; else us = t * 1e6
             if (NR == 2) printf "%-16s %12s\n", "benchmark", "µs per call (CPU)"
             if ($9 == "true") { printf "%-16s %12s %s\n", name, "error", $10; next }
             printf "%-16s %12.3f\n", name, us }'
