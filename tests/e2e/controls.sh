# Sourced by the end-to-end scripts that play the program with the mouse: its controls found by
# their accessible role, name and description through AT-SPI (locate.py), never by a copy of
# their design places. The script runs on an accessibility bus (on_accessibility_bus.sh) and
# starts the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; within.sh is sourced.
locate_py=$(dirname "${BASH_SOURCE[0]}")/locate.py

# locate CAPTION [--role ROLE] [--name NAME] [--description TEXT] [--point]: what locate.py
# prints of the controls of the window titled CAPTION; fails while none is shown.
locate() { located=$(timeout 20 /usr/bin/python3 "$locate_py" "$@") && [ -n "$located" ]; }

# Sets CONTROL_X, CONTROL_Y, CONTROL_WIDTH, CONTROL_HEIGHT: the rectangle of the one shown
# control that matches, in its window's client area. Waits for it a while; fails when several
# match.
control_box() {
  within 50 locate "$@" || return 1
  [ "$(wc -l <<<"$located")" -eq 1 ] || { echo "FAIL: several controls match: $*" >&2; return 1; }
  read -r CONTROL_X CONTROL_Y CONTROL_WIDTH CONTROL_HEIGHT <<<"$located"
}

# Sets POINT_X, POINT_Y: where to click the one shown control that matches, in its window.
control_point() {
  within 50 locate "$@" --point || return 1
  [ "$(wc -l <<<"$located")" -eq 1 ] || { echo "FAIL: several controls match: $*" >&2; return 1; }
  read -r POINT_X POINT_Y <<<"$located"
}

# Clicks, with the mouse, in the window whose X id is $1 at $2, $3 from its client area's corner.
click_in_window() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Clicks the option button named $2 in the window $1 (an X id) titled $3 on its round mark, which
# lies at its left end, as high as the button, across the middle.
click_option_in() {
  control_box "$3" --role "radio button" --name "$2" || return 1
  click_in_window "$1" $((CONTROL_X + CONTROL_HEIGHT / 2)) $((CONTROL_Y + CONTROL_HEIGHT / 2))
}
