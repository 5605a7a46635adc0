#!/usr/bin/env bash
# Runs one fuzzer as a test: run_fuzzer.sh NAME LOG FUZZER [libFuzzer arguments...]
# Its output goes to LOG; the test prints how many inputs it ran, and on failure (a crash, a
# hang, a leak, too much memory) the end of the log, which names the input kept.
set -u
name=$1 log=$2
shift 2
"$@" >"$log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
echo "fuzz $name: ${runs:-no} executions"
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log"
  exit "$status"
fi
