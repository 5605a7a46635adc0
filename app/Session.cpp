#include "app/Session.h"

#include <malloc.h>

#include <QApplication>
#include <QTimer>

#include "app/FocusOutline.h"
#include "app/FrenchTranslations.h"
#include "journal/JournalFile.h"
#include "journal/SettingsFile.h"
#include "windows/Fonts.h"

namespace app {

void prepareApplication() {
  windows::installFontSubstitutes();
  installFrenchTranslations();
  app::outlineKeyboardFocus();
  QApplication::setQuitOnLastWindowClosed(false);
  // Each game makes and frees large buffers (its card pictures decoded among them). Once one was
  // freed, the C library would put the next ones among the small blocks of the heap, which it
  // then keeps whole for the rest of the evening; a fixed threshold keeps them in maps of their
  // own, given back when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

// The games played are kept in the player's data folder; a fault is told once and the games go
// on without it.
Session::Session(const std::vector<std::filesystem::path>& dataDirectories)
    : journal_(journal::defaultJournalFile(),
               [this](const engine::Problem& problem) { lancement_.problems().tell(problem); }),
      program_(lancement_) {
  lancement_.dataFolders().set(dataDirectories);
  lancement_.problems().listen(
      [this](const engine::Problem& problem) { notices_.report(problem); });
  // The settings' problems met so far, the game size's among them, are told once the program
  // has started, over its menu; and from then on as they come.
  QTimer::singleShot(0, &startedUp_, [this] {
    journal::SettingsFile::tellProblemsTo(
        [this](const engine::Problem& problem) { lancement_.problems().tell(problem); });
  });
  lancement_.SetJournal(&journal_);
  program_.windows().setJournalStore(&journal_);
  // A logout, a closed terminal or Ctrl+C ends the program as "Fin de Tirage" does.
  endingSignals_.onArrival([this] { program_.endProgram(); });
}

Session::~Session() {
  journal::SettingsFile::tellProblemsTo(nullptr);
}

}  // namespace app
