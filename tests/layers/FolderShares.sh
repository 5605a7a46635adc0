#!/bin/bash
# FolderShares.sh ROOT: the lines of each folder's .cpp and .h files under ROOT, and a failure
# when one folder holds more than a fifth of them all. The program's code is what its folders
# with a CMakeLists.txt hold, outside tests/, bench/ and fuzz/; each program under tools/ is a
# folder of its own.
set -euo pipefail
root=${1:?usage: FolderShares.sh ROOT}
cd "$root"

folders=()
for dir in */; do
  dir=${dir%/}
  case $dir in tests | bench | fuzz) continue ;; esac
  if [[ $dir == tools ]]; then
    for tool in tools/*/; do [[ -f $tool/CMakeLists.txt ]] && folders+=("${tool%/}"); done
  elif [[ -f $dir/CMakeLists.txt ]]; then
    folders+=("$dir")
  fi
done

declare -A lines
total=0
for folder in "${folders[@]}"; do
  count=$(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r cat | wc -l)
  lines[$folder]=$count
  total=$((total + count))
done
((total > 0)) || { echo "no code under $root" >&2; exit 1; }

status=0
for folder in "${folders[@]}"; do
  count=${lines[$folder]}
  printf '%-18s %6d  %3d %%\n' "$folder" "$count" $((100 * count / total))
  if ((5 * count > total)); then
    echo "$folder holds more than a fifth of the program's $total lines" >&2
    status=1
  fi
done
exit $status
