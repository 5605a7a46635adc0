#pragma once
// The menu bar of the menu and of the game screens, and their context menu with the same
// actions. Each window declares what it offers (WindowOffer); this part builds the rest alike
// for all: "Jeu" (the games, the way back to the menu, "Poser mes lames…", "Quitter"),
// "Journal", "Affichage" and "Aide" with the game's own actions (GameActions.h). The bar lies
// above the window's designed client area, which keeps its size: the window grows by the bar's
// height, and keeps the designed size where the desktop shows the menus in a bar of its own
// (GlobalMenu.h). F10 and Alt reach the bar.

#include <QList>
#include <QSize>
#include <vector>

#include "engine/GameDescription.h"

class QAction;
class QMenuBar;
class QPushButton;
class QWidget;

namespace menus {

// What one window offers beside what every window does.
struct WindowOffer {
  // "Les Cartes" and the games (listedGames) where they can be chosen; elsewhere the bar shows
  // them disabled.
  QList<QAction*> games = {};
  // The screen's own way out ("Retour", "Fin"): "Retour au menu" and Escape press it while it
  // shows.
  QPushButton* wayOut = nullptr;
  // "Poser mes lames…", enabled while the game offers it; disabled where there is none.
  QAction* lay = nullptr;
  // "Quitter", on the menu only.
  QAction* quit = nullptr;
};

// The games that the "Jeu" menu lists after "Les Cartes", in their order: those the program can
// open, which it sets as it starts; every described game until then.
void listGames(std::vector<const engine::GameDescription*> games);
const std::vector<const engine::GameDescription*>& listedGames();

// A fresh designed client area for `window`, in which the window's controls are placed.
QWidget* makeDesignArea(QWidget* window);
// The designed client area of `window`, or the window itself when it has none.
QWidget* designArea(QWidget* window);

// Gives `window` its bar above `area`, the window's context menu and the keys of the whole
// game, and sizes the window to the area's `designSize` and the bar. Returns the bar.
QMenuBar* addMenuBar(QWidget* window, QWidget* area, QSize designSize, const WindowOffer& offer);
// The bar of `window`, or nullptr.
QMenuBar* menuBar(QWidget* window);

}  // namespace menus
