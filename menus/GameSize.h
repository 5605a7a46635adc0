#pragma once
// The game's size: 100 % (the size the desktop gives), 125 %, 150 %, 175 % or 200 % of it, for
// every window alike. The size chosen is kept in the settings ("display/gameSize") and taken at
// start-up, before the application object is made, as a factor on Qt's own scale factor
// (QT_SCALE_FACTOR): a design pixel is drawn as 1.5 pixels at 150 % on a desktop at scale 1. At
// 100 % the scale factor is left as the player's session has it.

#include <QProcessEnvironment>
#include <QSize>
#include <array>
#include <vector>

namespace menus {

inline constexpr std::array kGameSizes{100, 125, 150, 175, 200};

// Reads the size chosen (a value that is not one of kGameSizes is told once the settings'
// problems are listened to, and 100 % used) and sets the scale factor of this run for it. Call it
// first in main(), before any thread starts and before the application object.
void applyGameSize();

// The size this run was started at: the one applyGameSize() applied, 100 without it.
int runningGameSize();
// The size chosen for the next runs, as the settings hold it.
int chosenGameSize();
// Keeps `percent` for the next runs; false when the settings cannot be written (told).
bool chooseGameSize(int percent);

// The area in device-independent pixels of a run at 100 % that the designed windows need: the
// largest design size, the Cross with its reading window beside it, and the menu bar's height.
QSize designedArea();
// The sizes at which the designed area fits `workArea`, a work area measured in the
// device-independent pixels of this run; 100 % always.
std::vector<int> fittingGameSizes(const QSize& workArea);

// The environment the player started the game with: this one, the scale factor given back.
QProcessEnvironment playersEnvironment();
// Starts the game again, with the player's environment and arguments, and ends this run; false
// when the new run could not be started (this one then goes on).
bool restartGame();

}  // namespace menus
