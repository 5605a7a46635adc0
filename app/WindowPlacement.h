#pragma once
// Window places given by the outer frame (title bar and borders included) in screen coordinates,
// inside the work area: the screen less its panels and docks. The frame is the window manager's
// and is known only once it has framed the window, so a window is placed before it is shown, by
// its size alone with the position marked as the program's own, and placed again as soon as its
// frame turns out to have another size. On a display without a window manager a window has no
// frame: its outer frame is the window itself.

#include <QRect>
#include <functional>

class QWidget;

namespace app {

// The work area of the screen that `window` is on.
QRect workArea(const QWidget* window);
// The outer frame of `window` in screen coordinates.
QRect outerFrame(const QWidget* window);

// Where a window goes: its outer frame, given the size of its outer frame at its present size.
using Placement = std::function<QRect(const QSize& outerSize)>;

// Places `window` by `placement` now, at every showing and whenever the window manager gives it
// a frame of another size, wholly inside the work area where it fits; a maximized window is left
// where it is maximized. Replaces the placement that the window had.
void keepPlaced(QWidget* window, Placement placement);

// At its present size, centred in the work area.
Placement centredInWorkArea(const QWidget* window);
// At its present size, at the top left corner of the work area.
Placement atTopLeftOfWorkArea(const QWidget* window);
// Exactly `outer`.
Placement filling(const QRect& outer);

}  // namespace app
