# Sourced by the end-to-end scripts that play the program, whose process id is $pid: its visible
# windows, found by their exact titles.

# The titles of the program's visible windows, sorted.
shown_titles() {
  local id
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    timeout 5 xdotool getwindowname "$id" 2>/dev/null || true
  done | sort
}

# The id of the visible window titled $1.
window_id() {
  local id
  for id in $(timeout 5 xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if [ "$(timeout 5 xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The program shows exactly the windows titled $@.
shows_exactly() { [ "$(shown_titles)" = "$(printf '%s\n' "$@" | sort)" ]; }
