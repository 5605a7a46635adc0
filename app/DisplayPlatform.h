#pragma once
// The window system the program runs on. The game lays its windows out side by side at places
// it chooses; under Wayland a program cannot place its windows, so in a Wayland session that
// also offers X11 (XWayland) the program runs on X11. Without X11 it runs on Wayland and the
// compositor places the windows. A platform that the user chose (QT_QPA_PLATFORM, or Qt's
// -platform argument, which comes before it) is always kept.

#include <optional>
#include <string>

namespace app {

// The environment variables that decide the platform; empty when unset.
struct DisplayEnvironment {
  std::string qtPlatform;      // QT_QPA_PLATFORM
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string sessionType;     // XDG_SESSION_TYPE
  std::string x11Display;      // DISPLAY
};

DisplayEnvironment currentDisplayEnvironment();

// The Qt platform to run on instead of Qt's own choice, if any: "xcb" in a Wayland session with
// X11 at hand when the user chose none.
std::optional<std::string> platformToForce(const DisplayEnvironment& environment);

// Applies platformToForce to this process; to be called before the QApplication is made.
void chooseDisplayPlatform();

}  // namespace app
