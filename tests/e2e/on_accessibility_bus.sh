#!/usr/bin/env bash
# Runs a command on a session bus and an accessibility bus of its own, so that the programs it
# starts with Qt's accessibility on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) show their windows and
# controls through AT-SPI, and locate.py and pyatspi readers find them there:
#   on_accessibility_bus.sh COMMAND [ARGS...]
# COMMAND finds VP_ACCESSIBILITY_BUS set; the scripts that need the buses start again on them
# when they do not find it.
# Both buses end with the command. Exits with COMMAND's status, or 125 when a bus could not be
# started. Run it on a display (on_display.sh), which keeps the desktop's own bus out.
set -euo pipefail
if [ "${1:-}" != --in-session ]; then
  for tool in dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh)"; exit 125; }
  done
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$@"
fi
shift
export VP_ACCESSIBILITY_BUS=yes
source "$(dirname "${BASH_SOURCE[0]}")/within.sh"

log=$(mktemp)
launcher_pid="" command_pid=""
stop() {
  local p
  for p in "$command_pid" "$launcher_pid"; do
    [ -z "$p" ] || kill "$p" 2>/dev/null || true
  done
  rm -f "$log"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The accessibility bus, up once the session bus can tell its address.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$log" 2>&1 &
launcher_pid=$!
bus_up() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
within 300 bus_up || { echo "FAIL: no accessibility bus"; cat "$log"; exit 125; }

"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
