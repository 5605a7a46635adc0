#pragma once
// "Taille du jeu": the game's sizes the screen can hold (GameSize.h), one checked, the size
// chosen. Choosing another keeps it for the next runs and says so in a box that offers to start
// the game again at once.

class QMenu;

namespace menus {

// Adds the submenu to `parent` and returns it. Its items are made anew each time it opens, for
// the screen the game is on then.
QMenu* addGameSizeMenu(QMenu& parent);

}  // namespace menus
