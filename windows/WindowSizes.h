#pragma once
// The windows' client sizes in twips, each by its window's object name. The windows take their
// sizes from this table, and the end-to-end tests check the windows on screen against it
// (tests/e2e/design.sh reads this file as text): keep one window to a line, as
// `WindowSize{"name", width, height},`.

#include <QSize>
#include <array>
#include <stdexcept>
#include <string_view>

#include "windows/Twips.h"

namespace windows {

struct WindowSize {
  std::string_view window;
  int width, height;
};

// clang-format off
inline constexpr std::array kWindowSizes{
    WindowSize{"frmIntro", 7365, 5655},    // the menu
    WindowSize{"TextWindow", 8400, 6300},  // the introduction and the help, as wide as their lines
    WindowSize{"frmdefil", 11565, 6435},   // the card viewer
    WindowSize{"frmCroix", 7560, 8610},    // the Cross
    WindowSize{"frmAide", 4800, 8610},     // the reading window
    WindowSize{"frmCarte", 3315, 5580},    // an enlarged card
    WindowSize{"frmTypQ", 3345, 5055},     // the Question game's setup
    WindowSize{"frmQuest", 11880, 8610},   // the Question screen's design area (it is maximized)
    WindowSize{"frmJour", 7560, 8610},     // La Lame du jour, the size of the Cross
};
// clang-format on

// The reading window lies this many twips inside the Cross's right edge (the line above is read
// by the end-to-end tests too).
inline constexpr int kReadingOverCross = 50;

// The design size of the window named `window`: a name the table lacks does not compile.
consteval WindowSize designSize(std::string_view window) {
  for (const WindowSize& size : kWindowSizes) {
    if (size.window == window) return size;
  }
  throw std::invalid_argument("no design size for this window");
}

// `size` in device-independent pixels.
inline QSize pixelSize(const WindowSize& size) {
  return QSize(px(size.width), px(size.height));
}

}  // namespace windows
