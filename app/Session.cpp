#include "app/Session.h"

#include <malloc.h>

#include <QApplication>

#include "app/FrenchTranslations.h"
#include "journal/JournalFile.h"
#include "windows/FocusOutline.h"
#include "windows/Fonts.h"

namespace app {

void prepareApplication() {
  windows::installFontSubstitutes();
  installFrenchTranslations();
  windows::outlineKeyboardFocus();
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
               [this](const engine::Problem& problem) { lancement_.Report(problem); }),
      program_(lancement_) {
  lancement_.SetDataDirectories(dataDirectories);
  lancement_.SetProblemListener(
      [this](const engine::Problem& problem) { notices_.report(problem); });
  lancement_.SetJournal(&journal_);
  program_.windows().setJournalStore(&journal_);
  // A logout, a closed terminal or Ctrl+C ends the program as "Fin de Tirage" does.
  endingSignals_.onArrival([this] { program_.endProgram(); });
}

}  // namespace app
