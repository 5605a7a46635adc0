#pragma once
// A close that the window manager asks for (its close button, Alt+F4, a taskbar's "Close") is
// the player's way of saying "leave". A screen without a close box does what its own way out
// does, so that the program never runs on without a window.

#include <functional>

class QWidget;

namespace app {

// Runs `wayOut` instead of closing `window` when the window manager asks to close it, once the
// request has been handled, and only while the window is still on screen.
void leaveOnWindowManagerClose(QWidget* window, std::function<void()> wayOut);

}  // namespace app
