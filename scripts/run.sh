#!/usr/bin/env bash
# Builds the game with its shipped content and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
# The game looks its files up in the working directory first: start it beside its data.
cd build/share/games/valpernoise
exec ../../../bin/valpernoise "$@"
