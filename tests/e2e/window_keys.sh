# Sourced by the end-to-end scripts that play the program with the keyboard, after within.sh and
# program_windows.sh, once the program runs as $pid with its standard error in $scratch/stderr.

# Stops the program and removes $scratch, on the way out.
cleanup() {
  kill "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# Ends the run as failed, telling why, the windows on screen and the program's standard error;
# with $failure_screenshot set, the screen is saved there.
fail() {
  echo "FAIL: $*"
  echo "windows on screen:"
  shown_titles | sed 's/^/  /'
  sed 's/^/  stderr: /' "$scratch/stderr"
  [ -z "${failure_screenshot:-}" ] || import -window root "$failure_screenshot" || true
  exit 1
}

# Waits until the program shows exactly the windows titled $@.
expect_windows() {
  within 200 shows_exactly "$@" || fail "expected exactly these windows: $(printf '[%s] ' "$@")"
}
# Gives the window titled $1 the keyboard focus, as a window manager does for a new window.
focus_window() {
  local id
  id=$(window_id "$1") || fail "no window [$1]"
  timeout 10 xdotool windowfocus --sync "$id" || fail "[$1] did not take the keyboard focus"
}
# Waits until the window titled $1 has the keyboard focus that a key just gave it (F6 into the
# reading window): the keys after it go there.
has_focus() { [ "$(timeout 5 xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
expect_focus() { within 100 has_focus "$1" || fail "[$1] did not take the keyboard focus"; }
# Keys to whatever has the keyboard focus.
keys() { xdotool key --clearmodifiers "$@"; }
