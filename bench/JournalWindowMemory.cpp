// The journal window's peak memory over a lifetime of 100,000 games (LifetimeJournal.h): the
// window opened with its list shown, the list scrolled down a few pages, a word search shown and
// the page "Statistiques" shown, the cards drawn from the shipped pictures. Prints the process's
// maximum resident set in kilobytes. The journal is written first, when it is missing, by a child
// process, whose memory is not this one's.

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <cstdio>
#include <fstream>
#include <string>

#include "LifetimeJournal.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"
#include "windows/Pictures.h"

namespace {

constexpr int kGames = 100000;

long maximumResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  const pid_t writer = fork();
  if (writer == 0) {
    bench::lifetimeJournal(VP_BENCH_DATA, kGames, VP_SHIPPED_DATA);
    std::_Exit(0);
  }
  int status = 0;
  if (writer < 0 || waitpid(writer, &status, 0) != writer || status != 0) return 1;

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", "/nonexistent");
  QApplication application(argc, argv);
  engine::Lancement lancement;
  lancement.dataFolders().set({VP_SHIPPED_DATA});
  journal::JournalStore store(bench::lifetimeJournal(VP_BENCH_DATA, kGames, VP_SHIPPED_DATA),
                              [](const engine::Problem&) { std::exit(1); });
  auto* window = new journalview::JournalWindow(
      store, windows::cardImages(lancement),
      [&](int card) { return lancement.CardName(engine::twoDigitNumber(card)); });
  window->resize(1100, 820);
  window->show();
  settle();
  auto* list = window->findChild<QListView*>(QStringLiteral("entries"));
  for (int page = 0; page < 20; ++page) {
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    settle();
  }
  window->findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("amour"));
  settle();
  window->showStatistics();
  settle();
  std::printf("%ld\n", maximumResidentKilobytes());
  delete window;
  return 0;
}
