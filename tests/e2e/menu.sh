#!/usr/bin/env bash
# Starts the real program on an X display, finds its menu by its title, chooses "Fin de Tirage"
# with a mouse click and checks that the program ends with status 0.
# Usage: menu.sh PROGRAM (run it in the data folder, under on_display.sh).
set -euo pipefail
program=$1
title='^TorvenKale - Pellicorne - Le jeu Valpernoise\.$'

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"

menu_window() { window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
within 100 menu_window || { echo "the menu did not appear"; exit 1; }
echo "menu window: $window"

# "Fin de Tirage" is Option1(5): the frame at (27, 162) px in the menu, the button at (12, 117) px
# in the frame, 91 x 13 px. Click on its caption.
xdotool mousemove --window "$window" 75 285 click 1

ended() { ! kill -0 "$pid" 2>/dev/null; }
within 50 ended || { echo "the program did not end after \"Fin de Tirage\""; exit 1; }
trap - EXIT
status=0
wait "$pid" || status=$?
echo "the program ended with status $status"
[ "$status" -eq 0 ]
