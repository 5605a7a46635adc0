#!/usr/bin/env bash
# Plays the Cross as a screen reader sees the program: through AT-SPI, on a session bus and an
# accessibility bus of its own (on_accessibility_bus.sh), with Qt's accessibility on.
# atspi_cross.py (system Python, pyatspi) chooses "La Croix" by its accessible action, draws the
# five cards the same way, reads every reading through the accessible text and checks the card
# pictures' names against it; it ends the program through "Fin de Tirage", which must end it with
# status 0.
#
# Usage: atspi.sh PROGRAM CARDS_LIST
# Run it under on_display.sh, in the folder to start the program in.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -n "${VP_ACCESSIBILITY_BUS:-}" ] || exec bash "$here/on_accessibility_bus.sh" bash "$0" "$@"
program=$1
cards_list=$2
source "$here/within.sh"

scratch=$(mktemp -d)
mkdir "$scratch/tmp" "$scratch/runtime" "$scratch/config"
chmod 700 "$scratch/runtime"
pid="" reader_pid=""
cleanup() {
  local p
  for p in "$reader_pid" "$pid"; do
    [ -z "$p" ] || kill "$p" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# The reader first: Qt sends only the events that some reader listens to, as it learns when it
# starts.
/usr/bin/python3 "$here/atspi_cross.py" "$cards_list" "$scratch/ready" &
reader_pid=$!
listening() { [ -e "$scratch/ready" ] || ! kill -0 "$reader_pid" 2>/dev/null; }
within 300 listening || { echo "FAIL: the reader did not start listening"; exit 1; }
TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$scratch/stderr" &
pid=$!

status=0
wait "$reader_pid" || status=$?
reader_pid=""
if [ "$status" -eq 0 ]; then
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  within 100 ended || { echo "FAIL: the program did not end on Fin de Tirage"; status=1; }
fi
if [ "$status" -eq 0 ]; then
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || echo "FAIL: the program ended with status $status"
  pid=""
fi
[ "$status" -eq 0 ] || sed 's/^/  stderr: /' "$scratch/stderr"
exit "$status"
