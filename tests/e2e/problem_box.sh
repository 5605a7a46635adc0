#!/usr/bin/env bash
# A problem box in front of every window of the game: the program started where its knowledge
# base cannot be read (a folder in its place), the Cross chosen and its first "Tirage" pressed
# with the keyboard. The click shows the reading window and meets the missing texts: the box
# that tells it must be the topmost of the program's windows, over the reading window and the
# Cross, and the active one; the game goes on, and the second "Tirage", which brings the reading
# window to the front again, leaves the box in front. On a bare display the stacking order is that of
# the root window's children (xwininfo), under a window manager that of its client list
# (_NET_CLIENT_LIST_STACKING). A screenshot goes to SCREENSHOT.
# Usage: problem_box.sh PROGRAM SCREENSHOT (run it in the data folder, under on_display.sh).
set -euo pipefail
program=$1
screenshot=$2

for tool in xdotool xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh)"; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.sh"

# The program finds the pictures beside itself, and in its working folder a knowledge base that
# cannot be read.
scratch=$(mktemp -d)
mkdir "$scratch/tmp" "$scratch/runtime" "$scratch/config" "$scratch/data" "$scratch/work"
mkdir "$scratch/work/kvr.dir"
chmod 700 "$scratch/runtime"
(cd "$scratch/work" && TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime \
  XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=xcb \
  exec "$program" 2>"$scratch/stderr") &
pid=$!
failure_screenshot=$screenshot
source "$(dirname "${BASH_SOURCE[0]}")/window_keys.sh"

menu="TorvenKale - Pellicorne - Le jeu Valpernoise."
cross="La Croix."
reading="La Dominante de votre question."
box="Le Jeu Valpernoise"

window_manager=$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && echo yes || true)

# The program's shown windows, bottom first, as X ids in decimal.
stacking_order() {
  local id
  if [ -n "$window_manager" ]; then
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','); do
      echo $((id))
    done
  else
    # xwininfo lists the root's children topmost first.
    xwininfo -root -children | awk '/^ +0x[0-9a-f]+ /{ print $1 }' | tac | while read -r id; do
      echo $((id))
    done
  fi
}
# The titles of the program's shown windows, bottom first.
stacked_titles() {
  local shown id
  shown=" $(timeout 5 xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tr '\n' ' ') "
  for id in $(stacking_order); do
    [[ $shown == *" $id "* ]] && timeout 5 xdotool getwindowname "$id"
  done
}
box_on_top() {
  local titles
  titles=$(stacked_titles) || return 1
  [ "$(tail -n 1 <<<"$titles")" = "$box" ] && grep -qxF "$reading" <<<"$titles" &&
    grep -qxF "$cross" <<<"$titles"
}
# The box is the active window: the window manager's, or on a bare display the one with the
# keyboard focus.
box_active() {
  local active
  if [ -n "$window_manager" ]; then
    active=$(xdotool getactivewindow 2>/dev/null)
  else
    active=$(xdotool getwindowfocus 2>/dev/null)
  fi
  [ "$active" = "$(window_id "$box")" ]
}

# The menu, its footer focused: Tab to the first choice, three down to "La Croix", Space.
expect_windows "$menu"
focus_window "$menu"
keys Tab Down Down Down space
expect_windows "$cross"
focus_window "$cross"
keys space # "Tirage"
expect_windows "$cross" "$reading" "$box"
within 50 box_on_top || fail "the box is not the topmost window: $(stacked_titles | tr '\n' '|')"
within 50 box_active || fail "the box is not the active window"
import -window root "$screenshot"

# The Cross given the keyboard back (not raised), its second "Tirage".
focus_window "$cross"
keys space
reading="Désirs, Espoirs et craintes."
expect_windows "$cross" "$reading" "$box"
within 50 box_on_top || fail "the second draw covered the box: $(stacked_titles | tr '\n' '|')"
grep -q "kvr.dir" "$scratch/stderr" || fail "the problem was not told on standard error"
echo "PASS: the problem box over the reading window and the Cross, bottom to top: $(stacked_titles | paste -sd "|")"
