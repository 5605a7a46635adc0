#pragma once
// Whether the program can show its windows at all, found out before the application object is
// made: without a display Qt prints its own advice, in English, to reinstall the program, and
// aborts. The program says instead, in French, that it needs a graphical session, and ends with
// status 1.

#include <string>

#include "app/DisplayPlatform.h"

namespace app {

// The value of Qt's -platform argument among the program's arguments; empty when there is none.
std::string platformArgument(int argc, char* argv[]);

// Whether Qt starts on X11: the platform chosen by argument (first) or by QT_QPA_PLATFORM is
// xcb, first of its list, or none is chosen outside a Wayland session type, where Qt's default is
// X11.
bool startsOnX11(const std::string& platformArgument, const DisplayEnvironment& environment);

// What the player reads on the standard error when no X11 display answers: two lines, the
// second naming the display tried ("" when DISPLAY is unset).
std::string noDisplayMessage(const std::string& x11Display);

// When the program would start on X11 and no X11 display answers, writes noDisplayMessage on the
// standard error and returns false. To be called before the QApplication is made, after
// chooseDisplayPlatform.
bool graphicalSessionAnswers(int argc, char* argv[]);

}  // namespace app
