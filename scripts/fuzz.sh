#!/usr/bin/env bash
# Builds the engine's fuzz targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds
# from its seed corpus in fuzz/corpus/<target>/. New inputs go to
# build-fuzz/corpus/<target>/, crashing inputs to build-fuzz/crashes/.
# Usage: scripts/fuzz.sh <seconds> [target ...]   (targets: settings numbers calc cli)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh <seconds> [target ...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings numbers calc cli)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENWOLD_FUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  echo "== fuzz_$t for ${seconds}s"
  log="build-fuzz/fuzz_$t.log"
  if nice -n 19 "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -artifact_prefix="build-fuzz/crashes/$t/" -print_final_stats=1 \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|DONE' "$log" || true
  else
    status=1
    echo "fuzz_$t FAILED, see $log; crashing input in build-fuzz/crashes/$t/"
    grep -E -A25 'ERROR|fuzzer:|runtime error' "$log" | head -60 || true
  fi
done
exit $status
