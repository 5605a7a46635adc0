// A program that a signal ends, for EndingSignalsTest: the ending signals and a reading folder
// as the game has them, and the window thread doing what the first argument says when the
// signal comes. It writes "ready FOLDER" once it is doing it, then what it lived through.
//   idle      the event loop waits
//   rank box  the Cross's rank box asks for a complement
//   blocked   the window thread waits in read() on a pipe that nothing writes to
//   busy      the window thread computes without end

#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "app/EndingSignals.h"
#include "cross/CrossState.h"
#include "cross/RankAsker.h"
#include "engine/ReadingFile.h"

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const std::string doing = argc > 1 ? argv[1] : "";
  // Made first and ended last, as in the program.
  app::EndingSignals endingSignals;
  engine::ReadingFile readings([](const engine::Problem& problem) { say(problem.subject); });
  endingSignals.onArrival([] { QCoreApplication::exit(0); });
  const std::string ready = "ready " + readings.directory().string();
  // Lives as long as the event loop that calls it again.
  std::function<void()> readyWhenShown = [&] {
    if (QApplication::activeModalWidget()) return say(ready);
    QTimer::singleShot(10, readyWhenShown);
  };

  if (doing == "blocked") {
    int ends[2];
    if (::pipe(ends) != 0) return 2;
    say(ready);
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(ends[0], &byte, 1);
    say("read returned");
  } else if (doing == "busy") {
    say(ready);
    for (volatile bool busy = true; busy;) {
    }
  } else if (doing == "rank box") {
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, readyWhenShown);
      cross::CrossState state;
      cross::DialogRankAsker asker(nullptr);
      const std::optional<int> rank = cross::askFreeRank(asker, state);
      say(rank ? "rank " + std::to_string(*rank) : "no rank");
    });
  } else if (doing == "idle") {
    QTimer::singleShot(0, [&] { say(ready); });
  } else {
    return 2;
  }
  const int status = QApplication::exec();
  say("ended");
  return status;
}
