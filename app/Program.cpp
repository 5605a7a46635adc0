/*
 * Moves the player between the main menu and the game screens, holding one or the other through
 * guarded pointers. A choice in the menu closes it and opens a screen; the screen is given a
 * callback that ends the game, clears up and builds a new menu. The help, keys and about actions
 * are connected once, in the constructor, and work in both states.
 */
#include "app/Program.h"

#include <QAction>
#include <QCoreApplication>
#include <QPixmapCache>

#include "app/AboutBox.h"
#include "app/GameScreens.h"
#include "app/KeysTable.h"
#include "app/frmIntro.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"
#include "menus/MenuBar.h"
#include "viewer/frmdefil.h"
#include "windows/GameActions.h"

namespace app {

Program::Program(engine::Lancement& lancement) : lancement_(lancement), windows_(lancement) {
  menus::listGames(playableGames());
  // The maker runs later, when a journal window is wanted, and refers to the engine, which must
  // therefore outlive windows_.
  windows_.setJournalMaker([&lancement](journal::JournalStore& store, windows::CardImages faces) {
    return new journalview::JournalWindow(store, std::move(faces), [&lancement](int card) {
      return lancement.CardName(engine::twoDigitNumber(card));
    });
  });
  connectGameActions();
}

Program::~Program() {
  // These windows were given the engine or the shared windows, so they go before the members are
  // destroyed. Deleting a null pointer does nothing.
  delete help_;
  delete game_;
  delete menu_;
}

void Program::StartUp() {
  openMenu();
}

void Program::openViewer() {
  closeMenu();
  auto* screen = new viewer::frmdefil(lancement_, [this] { returnToMenu(); });
  // Set before Load() so that gameScreen() already answers while the screen loads.
  game_ = screen;
  screen->Load();
}

void Program::openGame(engine::GameKind kind) {
  const GameScreen* screen = screenOf(kind);
  // Checked before the menu closes: a kind without a screen leaves the player in the menu, with no
  // game begun.
  if (!screen) return;
  closeMenu();
  lancement_.BeginGame(kind);
  screen->open({.lancement = lancement_,
                .windows = windows_,
                .onReturn = [this] { returnToMenu(); },
                .made = [this](QWidget* made) { game_ = made; }});
}

void Program::returnToMenu() {
  // The card viewer comes back through here too, so this is also called when openViewer() began no
  // game.
  lancement_.EndGame();
  windows_.hideEnlargedCard();
  // Only forgets the screen; clear() on a QPointer deletes nothing.
  game_.clear();
  // The style keeps its drawings of controls under their palettes, and each game screen has
  // palettes of its own: the closed game's drawings are never used again, and game after game
  // they would fill the cache to its limit.
  QPixmapCache::clear();
  openMenu();
}

void Program::endProgram() {
  // Needed because prepareApplication() turns off quitting when the last window closes.
  QCoreApplication::exit(0);
}

frmIntro* Program::menu() const {
  return menu_;
}

QWidget* Program::gameScreen() const {
  return game_;
}

void Program::connectGameActions() {
  const windows::GameActions& actions = windows::GameActions::shared();
  // The actions are shared, so the connections hang on connections_. As the last member it is
  // destroyed first, and no action can then reach a half-destroyed program.
  QObject::connect(actions.help(), &QAction::triggered, &connections_, [this] { showHelp(); });
  QObject::connect(actions.keys(), &QAction::triggered, &connections_, [] { showKeysTable(); });
  QObject::connect(actions.about(), &QAction::triggered, &connections_, [this] {
    const journal::JournalStore* store = windows_.journalStore();
    showAboutBox(lancement_, store ? store->file() : QString());
  });
}

void Program::showHelp() {
  if (menu_) {
    menu_->showHelp();
    return;
  }
  // A second F1 replaces the help window instead of adding another.
  delete help_;
  help_ = new TextWindow(QStringLiteral("Aide"), lookedUpText(lancement_, engine::kHelpKey));
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void Program::openMenu() {
  menu_ = new frmIntro(lancement_);
  QObject::connect(menu_, &frmIntro::gameChosen, menu_, [this](Game game) {
    switch (game) {
      case Game::Cards:
        openViewer();
        break;
      case Game::Cross:
        openGame(engine::GameKind::Cross);
        break;
      case Game::Questions:
        openGame(engine::GameKind::Question);
        break;
    }
  });
  QObject::connect(menu_, &frmIntro::spreadChosen, menu_,
                   [this](engine::GameKind kind) { openGame(kind); });
  QObject::connect(menu_, &frmIntro::endChosen, menu_, [this] { endProgram(); });
  menu_->Load();
}

void Program::closeMenu() {
  // The menu goes once the click that closes it has been handled.
  if (menu_) menu_->close();
  // Forgotten at once, even if the window itself lives on until its click is handled, so menu() is
  // null while the game opens.
  menu_.clear();
}

}  // namespace app
