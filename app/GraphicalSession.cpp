/*
 * Tries the X display by itself before Qt does. It works out from the arguments and the
 * environment whether Qt would start on X11, and only then opens a trial connection, closed at
 * once. Any other platform passes untested.
 */
#include "app/GraphicalSession.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <string_view>

namespace app {

std::string platformArgument(int argc, char* argv[]) {
  // Stops one short of the end: a last "-platform" with no value after it counts as absent.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") return argv[i + 1];
  }
  return {};
}

bool startsOnX11(const std::string& platformArgument, const DisplayEnvironment& environment) {
  const std::string& chosen = !platformArgument.empty() ? platformArgument : environment.qtPlatform;
  if (chosen.empty()) return environment.sessionType != "wayland";
  // A list is tried in order; a platform may carry options after a colon ("xcb:...").
  const std::string first = chosen.substr(0, chosen.find_first_of(";:"));
  // "xcb:option" gives "xcb" and passes; "wayland;xcb" gives "wayland" and does not, even though
  // X11 is second in the list.
  return first == "xcb";
}

std::string noDisplayMessage(const std::string& x11Display) {
  const std::string tried =
      x11Display.empty() ? std::string("aucun affichage n'est nommé (DISPLAY n'est pas défini)")
                         : "l'affichage " + x11Display + " ne répond pas";
  return "valpernoise: le jeu a besoin d'une session graphique pour ouvrir ses fenêtres.\n"
         "valpernoise: " +
         tried + ".\n";
}

bool graphicalSessionAnswers(int argc, char* argv[]) {
  const DisplayEnvironment environment = currentDisplayEnvironment();
  if (!startsOnX11(platformArgument(argc, argv), environment)) return true;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  // xcb_connect never returns null: a failure is told by this call, and the connection must be
  // disconnected even then.
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!answers) std::fputs(noDisplayMessage(environment.x11Display).c_str(), stderr);
  return answers;
}

}  // namespace app
