#!/usr/bin/env bash
# Runs one fuzzer: run_fuzzer.sh NAME FUZZER SECONDS CORPUS SEEDS
# CORPUS is the working corpus, which keeps what the runs find and grows from run to run; SEEDS
# the committed seed corpus, only read. The output goes to CORPUS.log and an input that fails is
# kept as CORPUS-crash-…, CORPUS-leak-…, CORPUS-timeout-… or CORPUS-oom-…. Prints the executions
# run and their rate, and on failure (a crash, a hang, a leak, too much memory) the end of the
# log, which names the input kept.
# A fuzzer's own libFuzzer options, if it has any, are the lines of fuzz/NAME.options ("#" begins
# a comment line).
set -u
name=$1 fuzzer=$2 seconds=$3 corpus=$4 seeds=$5
mkdir -p "$corpus"
log=$corpus.log
options=()
options_file=$(dirname "$0")/$name.options
[ -f "$options_file" ] && mapfile -t options < <(grep -v -e '^#' -e '^$' "$options_file")
# libFuzzer runs one input at a time, and one input frees far less than ASan's quarantine: 16 MB
# rather than the default 256 MB still catches a use after free within an input, and keeps the
# memory in use warm (a fifth of the resident memory, about a tenth less time an input).
ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 \
  -print_final_stats=1 -artifact_prefix="$corpus-" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1
status=$?
stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
runs=$(stat number_of_executed_units) rate=$(stat average_exec_per_sec)
echo "fuzz $name: ${runs:-no} executions, ${rate:-0}/s"
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log"
  exit "$status"
fi
