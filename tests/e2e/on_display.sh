#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, optionally under a window manager:
#   on_display.sh [--wm openbox] [--screen WxHxD] -- COMMAND [ARGS...]
# Xvfb picks a free display number itself (-displayfd), so that any number of these runs side by
# side never race for a display. Only holders of a random cookie, kept in a private folder, may
# connect. COMMAND runs with DISPLAY and XAUTHORITY set; whatever happens, the window manager and
# Xvfb are stopped and the folder removed afterwards. Exits with COMMAND's status, or 125 when the
# display or the window manager could not be started.
set -euo pipefail

# Prints the reason, and the log $2 when given, and gives up.
give_up() {
  echo "on_display.sh: $1" >&2
  [ -z "${2:-}" ] || [ ! -s "$2" ] || sed 's/^/  /' "$2" >&2
  exit 125
}
usage() { give_up "usage: on_display.sh [--wm openbox] [--screen WxHxD] -- COMMAND [ARGS...]"; }
wm=""
screen=1280x1024x24
while [ $# -gt 0 ]; do
  case $1 in
  --wm) [ $# -ge 2 ] || usage; wm=$2; shift 2 ;;
  --screen) [ $# -ge 2 ] || usage; screen=$2; shift 2 ;;
  --) shift; break ;;
  *) usage ;;
  esac
done
[ $# -gt 0 ] || usage
[[ $screen =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || usage
case $wm in
"" | openbox) ;;
*) give_up "unknown window manager [$wm]; openbox is the one supported" ;;
esac
for tool in Xvfb xauth xprop ${wm:+"$wm"}; do
  command -v "$tool" >/dev/null || give_up "$tool is not installed (scripts/setup.sh)"
done

folder=$(mktemp -d)
xvfb_pid="" wm_pid="" command_pid=""
stop() {
  local pid
  for pid in "$command_pid" "$wm_pid" "$xvfb_pid"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
  done
  rm -rf "$folder"
}
trap stop EXIT
# A signal ends the run the same way, with the status a shell gives for that signal.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs `condition` every tenth of a second until it holds, for at most `seconds`.
within() {
  local seconds=$1
  shift
  local _
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The cookie, in a wildcard entry (any host, any display number): Xvfb reads it before it has
# chosen its number, and the clients find it whatever that number is.
export XAUTHORITY=$folder/Xauthority
: >"$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
echo "ffff 0000 0000 0012 $(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n') 0010 $cookie" |
  xauth -q nmerge -

# Xvfb writes its display number to the descriptor given by -displayfd once it accepts clients.
xvfb_log=$folder/xvfb.log
Xvfb -displayfd 3 -screen 0 "$screen" -auth "$XAUTHORITY" -nolisten tcp -noreset \
  3>"$folder/display" >"$xvfb_log" 2>&1 &
xvfb_pid=$!
display_known() {
  kill -0 "$xvfb_pid" 2>/dev/null || give_up "Xvfb ended before it opened a display" "$xvfb_log"
  read -r number 2>/dev/null <"$folder/display" && [[ $number =~ ^[0-9]+$ ]]
}
within 30 display_known || give_up "Xvfb opened no display within 30 seconds" "$xvfb_log"
export DISPLAY=:$number
# Everything COMMAND starts shows on this display, not on a desktop's Wayland compositor.
unset WAYLAND_DISPLAY
# Nor on the desktop's session bus, and no bus started for it: with an X display and no bus, a
# D-Bus client would launch a bus daemon of its own (dbus-x11) that outlives the test. A command
# that needs a bus starts its own (dbus-run-session).
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Nor in the user's own data and settings: the games played are kept in a journal there.
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config

if [ -n "$wm" ]; then
  # The window manager is up once it names its check window on the root window (EWMH).
  wm_log=$folder/wm.log
  openbox --sm-disable >"$wm_log" 2>&1 &
  wm_pid=$!
  wm_managing() {
    kill -0 "$wm_pid" 2>/dev/null || give_up "$wm ended before it managed the screen" "$wm_log"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
  }
  within 30 wm_managing || give_up "$wm did not manage the screen within 30 seconds" "$wm_log"
fi

# In the background, so that a signal to this script is handled at once; its standard input
# stays the script's own.
"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
