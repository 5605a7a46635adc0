#!/usr/bin/env bash
# Ends the real program with a signal, as a logout (SIGTERM), a closed terminal (SIGHUP) or
# Ctrl+C (SIGINT) does, while its menu shows the introduction: the program must end with status 0
# and take its private reading directory with it. The program runs with a temporary folder and a
# runtime folder of its own; its reading directory must be made in the runtime folder.
#
# Usage: end_on_signal.sh PROGRAM SIGNAL [MODE]
# MODE: "nohup": the program starts with SIGHUP ignored, as nohup starts it; SIGNAL must be HUP,
#   which must leave it running and answering, and SIGTERM then ends it.
# "wayland": the program starts as in a Wayland session with XWayland and no platform chosen; it
#   must show its windows on X11 without trying Wayland first.
# "rank": the signal comes while the Cross's rank box asks for a complement, after five draws; the
#   box must stop asking and the program end as it does from its menu.
# Run it on an X display (on_display.sh), in the folder to start the program in. The menu's choices
# are clicked where AT-SPI shows them (controls.sh), on an accessibility bus of the script's own.
set -euo pipefail
[ -n "${VP_ACCESSIBILITY_BUS:-}" ] ||
  exec bash "$(dirname "$0")/on_accessibility_bus.sh" bash "$0" "$@"
program=$1
signal=$2
mode=${3:-}

for tool in xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh)"; exit 1; }
done

scratch=$(mktemp -d)
mkdir "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"

# The program's signals as a desktop leaves them: a shell without job control makes background
# commands ignore SIGINT.
options=(--default-signal=HUP,INT,TERM)
variables=(TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
case $mode in
"" | rank) variables+=(QT_QPA_PLATFORM=xcb) ;;
nohup)
  options+=(--ignore-signal=HUP)
  variables+=(QT_QPA_PLATFORM=xcb)
  ;;
wayland)
  options+=(-u QT_QPA_PLATFORM)
  variables+=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=valpernoise-no-compositor)
  ;;
*) echo "FAIL: unknown mode [$mode]"; exit 1 ;;
esac
env "${options[@]}" "${variables[@]}" "$program" 2>"$scratch/stderr" &
pid=$!
cleanup() {
  kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "the program's standard error:"
  sed 's/^/  /' "$scratch/stderr"
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/controls.sh"

# The program's visible window titled $1, in $window.
shown() {
  local id
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if [ "$(timeout 5 xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      window=$id
      return 0
    fi
  done
  return 1
}
expect_window() { within 200 shown "$1" || fail "the window [$1] did not appear"; }

# Clicks the menu's choice named $1.
menu="TorvenKale - Pellicorne - Le jeu Valpernoise."
choose() {
  expect_window "$menu"
  click_option_in "$window" "$1" "$menu" || fail "no choice [$1] in the menu"
}

# Clicks the button named $1 in the window titled $2.
click_button() {
  expect_window "$2"
  control_point "$2" --role "push button" --name "$1" || fail "no button [$1] in [$2]"
  click_in_window "$window" "$POINT_X" "$POINT_Y"
}

# The reading directories the program has made in $1.
reading_directories() { find "$1" -mindepth 1 -maxdepth 1 -name 'valpernoise-*'; }

expect_window "$menu"
if [ "$mode" = rank ]; then
  choose "La Croix" # each draw's reading is composed in the reading directory
  for caption in "La Dominante de votre question." "Désirs, Espoirs et craintes." \
    "Les efforts à fournir, le travail à faire." "La voies de la providence." \
    "La Synthèse récapitulative."; do
    click_button Tirage "La Croix."
    expect_window "$caption"
  done
  click_button Compléments "La Croix."
  expect_window "Lames complémentaires"
else
  choose Introduction # its text is composed in the reading directory
  expect_window "Introduction"
fi
[ "$(reading_directories "$scratch/runtime" | wc -l)" -eq 1 ] ||
  fail "no reading directory in the runtime folder: $(ls -A "$scratch/runtime")"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "the temporary folder is used: $(ls -A "$scratch/tmp")"

kill -s "$signal" "$pid"
if [ "$mode" = nohup ]; then
  choose Aide
  expect_window "Aide"
  kill -0 "$pid" 2>/dev/null || fail "SIGHUP ended the program that started with it ignored"
  kill -s TERM "$pid"
fi

ended() { ! kill -0 "$pid" 2>/dev/null; }
within 200 ended || fail "the program did not end after SIG$signal"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after SIG$signal"
left=$(find "$scratch/runtime" "$scratch/tmp" -mindepth 1)
[ -z "$left" ] || fail "the program left behind: $left"
problems=$(grep '^valpernoise:' "$scratch/stderr" || true)
[ -z "$problems" ] || fail "the program reported problems: $problems"
if [ "$mode" = wayland ]; then
  ! grep -qi wayland "$scratch/stderr" || fail "the program tried Wayland before X11"
fi
echo "SIG$signal${mode:+ ($mode)}: the program ended with status 0 and left nothing behind"
