// Plays Cross games with the journal, one after the other, until it is killed. After each game
// is over and kept it prints "ROUND-GAME" on a line of its own. The journal is the one
// XDG_DATA_HOME points at; the knowledge base is held in memory.
//   journal_crash_player ROUND

#include <QCoreApplication>
#include <iostream>
#include <string>

#include "Fixtures.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const std::string round = argc > 1 ? argv[1] : "0";
  engine::Lancement lancement = testsupport::memoryRun(testsupport::namedCardTexts());
  journal::JournalStore store(journal::defaultJournalFile(), [](const engine::Problem& problem) {
    std::cerr << problem.subject << ": " << problem.detail << '\n';
    std::exit(2);
  });
  lancement.SetJournal(&store);
  for (int game = 1;; ++game) {
    const std::string name = "Partie " + round + "-" + std::to_string(game);
    lancement.BeginGame(engine::GameKind::Cross);
    lancement.BuildDeck(0);
    for (int k = 1; k <= 5; ++k) {
      lancement.DrawPosition(k);
      const std::string reading = lancement.ReadPosition(k, k == 5 ? 1 : 0);
      lancement.NoteShown(name, reading);
    }
    lancement.EndGame();
    std::cout << round << "-" << game << std::endl;
  }
}
