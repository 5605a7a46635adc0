#!/usr/bin/env bash
# Fuzzing at length: scripts/fuzz.sh [MINUTES]
# Builds the libFuzzer targets as scripts/test.sh does (clang, the sanitizers, build-fuzz/) and
# runs every one for MINUTES (10 unless told), as many at a time as there are cores. Each keeps
# its corpus in build-fuzz/fuzz/corpus/NAME, which grows from run to run; the seeds of
# fuzz/corpus/ are only read. Ends by printing each fuzzer's executions and their rate; fails
# when a fuzzer found a crash, a hang, a leak or too much memory, the input kept beside its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
scripts/setup.sh

cmake -S . -B build-fuzz -DVP_WERROR=ON -DBUILD_TESTING=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers

# A fuzzer a seed folder, each named after its fuzzer.
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
status=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  echo "$name build-fuzz/bin/fuzz_$name $((minutes * 60)) build-fuzz/fuzz/corpus/$name $seeds"
done | xargs -P "$(nproc)" -L 1 fuzz/run_fuzzer.sh | tee "$summary" || status=$?

echo "Each fuzzer for $minutes min:"
grep '^fuzz ' "$summary"
exit "$status"
