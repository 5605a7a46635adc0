#!/usr/bin/env bash
# The menu bar in a desktop's global menu: on a session bus of its own (dbus-run-session) where
# a global menu service of the test's own (registrar.py) runs, the program's menu shows at
# exactly its designed client size, its bar in the service's; when the service goes, the bar
# comes into the window, which grows by its height; when the service comes back, the bar goes
# there again and the window has its designed size again.
# Usage: global_menu.sh PROGRAM. Run it under on_display.sh, in the program's data folder.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -n "${VP_OWN_SESSION_BUS:-}" ] || exec dbus-run-session -- env VP_OWN_SESSION_BUS=1 bash "$0" "$@"
program=$1
source "$here/within.sh"
source "$here/design.sh"
source "$here/program_windows.sh"

scratch=$(mktemp -d)
mkdir "$scratch/tmp" "$scratch/runtime" "$scratch/config"
chmod 700 "$scratch/runtime"
pid="" registrar_pid=""
cleanup() {
  local p
  for p in "$pid" "$registrar_pid"; do
    [ -z "$p" ] || kill "$p" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  sed 's/^/  stderr: /' "$scratch/stderr"
  exit 1
}

start_registrar() {
  /usr/bin/python3 "$here/registrar.py" >"$scratch/registrar" 2>&1 &
  registrar_pid=$!
  ready() { grep -q '^ready$' "$scratch/registrar"; }
  within 100 ready || fail "the global menu service did not start: $(cat "$scratch/registrar")"
}
stop_registrar() {
  kill "$registrar_pid"
  wait "$registrar_pid" 2>/dev/null || true
  registrar_pid=""
}

menu="TorvenKale - Pellicorne - Le jeu Valpernoise."
read -r design_width design_height < <(design_size frmIntro)
# Sets WIDTH and HEIGHT: the client size of the menu window.
menu_size() {
  local id
  id=$(window_id "$menu") || return 1
  eval "$(timeout 5 xwininfo -id "$id" | awk '/^  Width:/ { print "WIDTH=" $NF } /^  Height:/ { print "HEIGHT=" $NF }')"
}
designed() { menu_size && [ "$WIDTH" -eq "$design_width" ] && [ "$HEIGHT" -eq "$design_height" ]; }
with_bar() { menu_size && [ "$WIDTH" -eq "$design_width" ] && [ "$HEIGHT" -gt "$design_height" ]; }

start_registrar
TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
  QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/stderr" &
pid=$!
within 200 designed || fail "with a global menu, the menu is ${WIDTH:-?}x${HEIGHT:-?}, not ${design_width}x$design_height"
echo "the menu at its designed size, its bar in the global menu"

stop_registrar
within 100 with_bar || fail "the global menu gone, the menu is ${WIDTH}x$HEIGHT, without its bar"
echo "the global menu gone: the bar in the window, which is ${WIDTH}x$HEIGHT"

start_registrar
within 100 designed || fail "the global menu back, the menu is ${WIDTH}x$HEIGHT, not ${design_width}x$design_height"
echo "PASS: the global menu back, the menu at its designed size again"
