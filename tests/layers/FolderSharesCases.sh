#!/bin/bash
# FolderSharesCases.sh CHECK: CHECK (FolderShares.sh) passes a tree whose five folders hold a
# fifth each, and fails it once one of them holds a line more, counting a tool as a folder and
# leaving the tests out.
set -euo pipefail
check=${1:?usage: FolderSharesCases.sh FolderShares.sh}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# FOLDER FILE LINES: a source file of LINES lines in a folder that CMake builds.
code() {
  mkdir -p "$tree/$1"
  touch "$tree/$1/CMakeLists.txt"
  for ((i = 0; i < $3; i++)); do echo "int line$i;"; done >"$tree/$1/$2"
}

for folder in engine journal windows app tools/kvr; do code "$folder" Part.cpp 10; done
code tests/windows Test.cpp 500  # tests are not the program's code
mkdir -p "$tree/notbuilt" && code notbuilt/deep Part.h 0 && echo "int x;" >"$tree/notbuilt/Loose.h"
"$check" "$tree" || { echo "an even tree failed" >&2; exit 1; }

code windows Part.h 1
if "$check" "$tree"; then
  echo "windows/ above a fifth passed" >&2
  exit 1
fi
echo "even tree passed, lopsided tree failed"
