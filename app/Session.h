#pragma once
// One run of the program once its application object exists: the engine on its data folders,
// the journal in the player's data folder, the windows and the menu. main() starts one; the soak
// benchmark plays games in one.

#include <QObject>
#include <filesystem>
#include <vector>

#include "app/EndingSignals.h"
#include "app/ProblemNotices.h"
#include "app/Program.h"
#include "engine/Lancement.h"
#include "journal/JournalStore.h"

namespace app {

// Sets the application up once its object exists: the font substitutes, Qt's French texts, the
// keyboard focus outline, no ending when the last window closes (the game windows have no
// taskbar button and the menu closes while a game is open: only "Fin de Tirage" ends the program),
// and large buffers kept out of the heap, so that memory stays flat over an evening.
void prepareApplication();

class Session {
 public:
  // Data files are looked up in `dataDirectories`, in that order.
  explicit Session(const std::vector<std::filesystem::path>& dataDirectories);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Program& program() { return program_; }

 private:
  // Made before the engine and ended after it, so that a signal while the engine removes its
  // reading directory cannot cut that short.
  EndingSignals endingSignals_;
  ProblemNotices notices_;
  QObject startedUp_;  // what waits for the program's start-up
  engine::Lancement lancement_;
  journal::JournalStore journal_;
  Program program_;
};

}  // namespace app
