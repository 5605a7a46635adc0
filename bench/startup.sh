#!/usr/bin/env bash
# Start-up of the game beside its two yardsticks, a minimal Qt Widgets program and a bare window
# with the menu's texts, under the X server in DISPLAY:
#   bench/startup.sh BIN_DIR [RUNS]
# Each launch is timed from its start to the line "shown", which the programs print once their
# first window is painted (VALPERNOISE_EXIT_WHEN_SHOWN); /usr/bin/time gives its peak memory.
# After one launch of each to warm the caches, the programs are launched in turn RUNS times (15
# by default). Prints one line per program: its name, the median microseconds and the median
# peak memory in kilobytes.
set -euo pipefail
bin=$1
runs=${2:-15}
unset QT_QPA_PLATFORM
memory=$(mktemp)
trap 'rm -f "$memory"' EXIT

# Prints "microseconds kilobytes" for one launch of $1.
launch() {
  local start end
  start=$(date +%s%N)
  end=$(VALPERNOISE_EXIT_WHEN_SHOWN=1 /usr/bin/time -f %M -o "$memory" "$1" 2>/dev/null |
    { read -r line && [ "$line" = shown ] && date +%s%N; }) || {
    echo "$1 did not show a window" >&2
    exit 1
  }
  echo "$(((end - start) / 1000)) $(tail -n 1 "$memory")"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

programs=(valpernoise minimal_window menu_texts_window)
declare -A times sizes
for program in "${programs[@]}"; do launch "$bin/$program" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    read -r us kb < <(launch "$bin/$program")
    times[$program]+="$us"$'\n'
    sizes[$program]+="$kb"$'\n'
  done
done
for program in "${programs[@]}"; do
  echo "$program $(printf '%s' "${times[$program]}" | median) $(printf '%s' "${sizes[$program]}" | median)"
done
