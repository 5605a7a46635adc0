/*
 * Reads four environment variables, decides from them alone whether to force X11, and writes the
 * decision back to the environment, where Qt looks for it.
 */
#include "app/DisplayPlatform.h"

#include <stdlib.h>

namespace app {

namespace {

std::string variable(const char* name) {
  const char* value = getenv(name);
  // getenv gives null for an unset variable, which a std::string cannot be built from.
  return value ? value : "";
}

}  // namespace

DisplayEnvironment currentDisplayEnvironment() {
  return {variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"), variable("XDG_SESSION_TYPE"),
          variable("DISPLAY")};
}

std::optional<std::string> platformToForce(const DisplayEnvironment& environment) {
  const bool waylandSession =
      !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
  if (environment.qtPlatform.empty() && waylandSession && !environment.x11Display.empty()) {
    return "xcb";
  }
  return std::nullopt;
}

void chooseDisplayPlatform() {
  if (const auto platform = platformToForce(currentDisplayEnvironment())) {
    // Overwrites, because a variable that is set but empty also counts as no choice.
    setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
  }
}

}  // namespace app
