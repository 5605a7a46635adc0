#pragma once
// "Taille du jeu": the sizes the game can be drawn at, a submenu of the bar's "Affichage".

class QMenu;

namespace windows {

// Adds the submenu "Taille du jeu" to `parent` and returns it.
QMenu* addGameSizeMenu(QMenu& parent);

}  // namespace windows
