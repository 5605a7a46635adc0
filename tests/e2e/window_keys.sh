# Sourced by the end-to-end scripts that play the program with the keyboard, after within.sh and
# program_windows.sh, with `fail MESSAGE` defined.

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
# Keys to whatever has the keyboard focus.
keys() { xdotool key --clearmodifiers "$@"; }
