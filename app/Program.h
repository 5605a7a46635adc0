#pragma once
// Start-up and the way between the screens: the main menu opens a game, and every way out of a
// game comes back to a new menu. A game of the registry (GameScreens.h) is followed from its
// opening to its end, for the journal. The game's own actions that are not a window's (the help,
// the table of keys, the "À propos") are done here.

#include <QPointer>
#include <QWidget>

#include "app/TextWindow.h"
#include "engine/GameDescription.h"
#include "windows/SharedWindows.h"

namespace engine {
class Lancement;
}

namespace app {

class frmIntro;

class Program {
 public:
  explicit Program(engine::Lancement& lancement);
  ~Program();

  // Sets the knowledge base and reading file names and opens the main menu.
  void StartUp();

  // Closes the menu and opens a game screen; a game without a screen is not opened.
  void openViewer();
  void openGame(engine::GameKind kind);
  // A game has closed its windows: hides the enlarged card and opens the menu again.
  void returnToMenu();
  // Ends the program at once.
  void endProgram();

  engine::Lancement& lancement() { return lancement_; }
  windows::SharedWindows& windows() { return windows_; }
  // The open menu, or nullptr while a game is open.
  frmIntro* menu() const;
  // The open game screen, or nullptr while the menu is open.
  QWidget* gameScreen() const;

 private:
  void openMenu();
  void closeMenu();
  void connectGameActions();
  // F1: the help text, from the menu as its choice "Aide" shows it, else in a window of its own.
  void showHelp();

  engine::Lancement& lancement_;
  windows::SharedWindows windows_;
  QPointer<frmIntro> menu_;
  QPointer<QWidget> game_;
  QPointer<TextWindow> help_;  // the help shown while a game is open
  QObject connections_;        // the game actions' connections to this program, while it lives
};

}  // namespace app
