"""Where a control of the running game lies, as AT-SPI tells it (pyatspi, the system Python).

Finds the game's shown top-level window titled CAPTION, and in it the shown controls that have
all the given role (AT-SPI's role name: "push button", "radio button", "image", "text"...),
accessible name and accessible description. Prints, for each, its rectangle relative to the
window's client area, "LEFT TOP WIDTH HEIGHT", one a line, in the order of the window's tree;
with --point, a point of it that no later shown sibling covers, "X Y", the place to click it.
Exits with 1 when no shown control matches (so that a caller may try again), 2 on a misuse.

Usage: locate.py CAPTION [--role ROLE] [--name NAME] [--description TEXT] [--point]
Run it on the accessibility bus of the game (on_accessibility_bus.sh), started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""

import argparse
import sys

import pyatspi


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def rectangle(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == "valpernoise":
            return application
    return None


def window(caption):
    """The game's shown top-level window titled `caption`, or None."""
    application = game()
    if application is None:
        return None
    for i in range(application.childCount):
        child = application.getChildAtIndex(i)
        if child is not None and child.name == caption and showing(child):
            return child
    return None


def inside(point, box):
    x, y = point
    left, top, width, height = box
    return left <= x < left + width and top <= y < top + height


def uncovered_point(control):
    """The centre of `control`, or the point nearest to it on a grid of its rectangle, that no
    shown sibling coming after it in its parent (drawn over it) covers."""
    parent = control.parent
    covers = [rectangle(parent.getChildAtIndex(i))
              for i in range(control.getIndexInParent() + 1, parent.childCount)
              if showing(parent.getChildAtIndex(i))]
    left, top, width, height = rectangle(control)
    centre = (left + width // 2, top + height // 2)
    grid = [(left + width * i // 8, top + height * j // 8) for i in range(1, 8) for j in range(1, 8)]
    for point in sorted([centre] + grid,
                        key=lambda p: (p[0] - centre[0]) ** 2 + (p[1] - centre[1]) ** 2):
        if not any(inside(point, box) for box in covers):
            return point
    return None


def main():
    parser = argparse.ArgumentParser(description="Where a control of the running game lies.")
    parser.add_argument("caption")
    parser.add_argument("--role")
    parser.add_argument("--name")
    parser.add_argument("--description")
    parser.add_argument("--point", action="store_true")
    arguments = parser.parse_args()

    top = window(arguments.caption)
    if top is None:
        return 1

    def wanted(accessible):
        return (accessible is not None and showing(accessible)
                and arguments.role in (None, accessible.getRoleName())
                and arguments.name in (None, accessible.name)
                and arguments.description in (None, accessible.description))

    left, top_edge, _, _ = rectangle(top)
    found = False
    for control in pyatspi.findAllDescendants(top, wanted):
        if arguments.point:
            point = uncovered_point(control)
            if point is None:
                continue
            print(point[0] - left, point[1] - top_edge)
        else:
            x, y, width, height = rectangle(control)
            print(x - left, y - top_edge, width, height)
        found = True
    return 0 if found else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # a window or control gone while it was read: try again
        print(f"locate.py: {error}", file=sys.stderr)
        sys.exit(1)
