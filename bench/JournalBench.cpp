// The reading journal: keeping one game's update, and with 10,000 generated entries, opening the
// journal window and a word search. The journal lies in a scratch folder (XDG_DATA_HOME and
// XDG_CONFIG_HOME point there); the window is made on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "windows/JournalWindow.h"

namespace {

// A Cross game as a player leaves it: five cards, their readings, the synthesis.
engine::GameRecord generatedGame(int n) {
  engine::GameRecord game{engine::GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {}};
  std::string synthesis;
  for (int k = 1; k <= 5; ++k) {
    const int card = (n * 7 + k * 5) % 27 + 1;
    const std::string number = (card < 10 ? "0" : "") + std::to_string(card);
    game.cards.push_back({k, number, "Lame " + number});
    std::string reading = "\r\nLame " + number + " — partie " + std::to_string(n) + "\r\n";
    for (int line = 0; line < 12; ++line) {
      reading += "Un chemin s'ouvre devant vous, la route est longue mais claire. ";
    }
    synthesis += reading;
    game.texts.push_back({"Lame " + std::to_string(k), reading});
  }
  game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  return game;
}

struct Scratch {
  Scratch() {
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
  }
  QTemporaryDir dir;
};

std::unique_ptr<journal::JournalStore> openStore() {
  return std::make_unique<journal::JournalStore>(journal::defaultJournalFile(),
                                                 [](const engine::Problem&) {});
}

void BM_JournalKeepUpdate(benchmark::State& state) {
  Scratch scratch;
  auto store = openStore();
  const engine::GameRecord game = generatedGame(1);
  const long long entry = store->add(game);
  for (auto _ : state) store->update(entry, game);
}
BENCHMARK(BM_JournalKeepUpdate)->Unit(benchmark::kMillisecond);

// One journal of 10,000 games for the two measures below.
journal::JournalStore& fullJournal() {
  static Scratch scratch;
  static std::unique_ptr<journal::JournalStore> store = [] {
    auto made = openStore();
    for (int n = 1; n <= 10000; ++n) made->add(generatedGame(n));
    return made;
  }();
  return *store;
}

void BM_JournalWindowOpen10k(benchmark::State& state) {
  journal::JournalStore& store = fullJournal();
  for (auto _ : state) {
    // Card pictures drawn plain: the measure is the journal's, not the picture files'.
    windows::JournalWindow window(store, [](const std::string&) { return QPixmap(); });
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_JournalWindowOpen10k)->Unit(benchmark::kMillisecond);

void BM_JournalWordSearch10k(benchmark::State& state) {
  journal::JournalStore& store = fullJournal();
  for (auto _ : state) benchmark::DoNotOptimize(store.search("partie 4242"));
}
BENCHMARK(BM_JournalWordSearch10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
