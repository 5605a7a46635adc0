#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [extra cmake arguments]
set -euo pipefail
dir=$1
shift
cmake -S . -B "$dir" -DVP_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
