// Plays Cross games with the journal, one after the other, until it is killed or has played
// GAMES of them. Given START (milliseconds since the epoch) and STEP (milliseconds), it draws its
// n-th card at START + n × STEP, so that two copies given the same times write at the same
// moments. After each game is over and kept it prints "ROUND-GAME" on a line of its own. A
// problem told by the journal is printed on standard error and ends it with status 2. The journal
// is the one XDG_DATA_HOME points at; the knowledge base is held in memory.
//   journal_crash_player ROUND [GAMES [START STEP]]

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <iostream>
#include <string>

#include "Fixtures.h"
#include "engine/games/Cross.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const std::string round = argc > 1 ? argv[1] : "0";
  const int games = argc > 2 ? std::stoi(argv[2]) : 0;
  const qint64 start = argc > 4 ? std::stoll(argv[3]) : 0;
  const qint64 step = argc > 4 ? std::stoll(argv[4]) : 0;
  qint64 draws = 0;
  const auto waitForTurn = [&] {
    const qint64 wait = start + step * draws++ - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
  };
  engine::Lancement lancement = testsupport::memoryRun(testsupport::namedCardTexts());
  journal::JournalStore store(journal::defaultJournalFile(), [](const engine::Problem& problem) {
    std::cerr << problem.subject << ": " << problem.detail << '\n';
    std::exit(2);
  });
  lancement.SetJournal(&store);
  for (int game = 1; games == 0 || game <= games; ++game) {
    const std::string name = "Partie " + round + "-" + std::to_string(game);
    lancement.BeginGame(engine::GameKind::Cross);
    lancement.BuildDeck(0);
    for (int k = 1; k <= 5; ++k) {
      waitForTurn();
      lancement.DrawPosition(k);
      const std::string reading = lancement.ReadPosition(k, k == 5 ? &engine::kCrossRow : nullptr);
      lancement.NoteShown(name, reading);
    }
    lancement.EndGame();
    std::cout << round << "-" << game << std::endl;
  }
}
