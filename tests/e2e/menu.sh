#!/usr/bin/env bash
# Starts the real program on an X display, finds its menu by its title, chooses "Fin de Tirage"
# with a mouse click on that choice, found by its name through AT-SPI, and checks that the program
# ends with status 0.
# Usage: menu.sh PROGRAM (run it in the data folder, under on_display.sh).
set -euo pipefail
[ -n "${VP_ACCESSIBILITY_BUS:-}" ] ||
  exec bash "$(dirname "$0")/on_accessibility_bus.sh" bash "$0" "$@"
program=$1
menu="TorvenKale - Pellicorne - Le jeu Valpernoise."

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/controls.sh"

menu_window() { window=$(window_id "$menu"); }
within 100 menu_window || { echo "the menu did not appear"; exit 1; }
echo "menu window: $window"

click_option_in "$window" "Fin de Tirage" "$menu" || { echo "no choice \"Fin de Tirage\""; exit 1; }

ended() { ! kill -0 "$pid" 2>/dev/null; }
within 50 ended || { echo "the program did not end after \"Fin de Tirage\""; exit 1; }
trap - EXIT
status=0
wait "$pid" || status=$?
echo "the program ended with status $status"
[ "$status" -eq 0 ]
