// The reading journal: keeping one game's update, alone and with its log copied once idle, and
// with 10,000 generated entries, opening the journal window and a word search; with 10,000
// Crosses and Question games of every card, the page "Statistiques" counted and shown. The journal
// lies in a scratch folder (XDG_DATA_HOME and XDG_CONFIG_HOME point there); the window is made on
// the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"

namespace {

// Card k of game n: each game's cards differ, and the games go through the whole deck.
engine::ShownCard generatedCard(int n, int position, int k) {
  const int card = (n * 7 + k * 5) % 27 + 1;
  const std::string number = (card < 10 ? "0" : "") + std::to_string(card);
  return {position, number, "Lame " + number};
}

// A Cross game as a player leaves it: five cards, their readings, the synthesis.
engine::GameRecord generatedGame(int n) {
  engine::GameRecord game{engine::GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {}};
  std::string synthesis;
  for (int k = 1; k <= 5; ++k) {
    game.cards.push_back(generatedCard(n, k, k));
    std::string reading =
        "\r\n" + game.cards.back().name + " — partie " + std::to_string(n) + "\r\n";
    for (int line = 0; line < 12; ++line) {
      reading += "Un chemin s'ouvre devant vous, la route est longue mais claire. ";
    }
    synthesis += reading;
    game.texts.push_back({"Lame " + std::to_string(k), reading});
  }
  game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  return game;
}

// Every other game a Cross with two complements, else a married player's Question game with its
// eight complements: 7 and 16 cards.
engine::GameRecord countedGame(int n) {
  engine::GameRecord game{engine::GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {}};
  if (n % 2 == 0) {
    for (int position : {1, 2, 3, 4, 5, 8, 10}) {
      game.cards.push_back(generatedCard(n, position, static_cast<int>(game.cards.size())));
    }
  } else {
    game.game = engine::GameKind::Question;
    game.setup = {"Masculin", "Le Travail", "Marié"};
    for (int position = 1; position <= 16; ++position) {
      game.cards.push_back(generatedCard(n, position, position - 1));
    }
  }
  game.texts.push_back({"Explication des Lames", "Un chemin s'ouvre devant vous."});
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

// The same update, then the program idle as it is once the reading is shown: the write-ahead log
// copied into the file, which the click does not wait for.
void BM_JournalKeepUpdateThenIdle(benchmark::State& state) {
  Scratch scratch;
  auto store = openStore();
  const engine::GameRecord game = generatedGame(1);
  const long long entry = store->add(game);
  for (auto _ : state) {
    store->update(entry, game);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_JournalKeepUpdateThenIdle)->Unit(benchmark::kMillisecond);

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
    journalview::JournalWindow window(store, [](const std::string&) { return QPixmap(); });
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_JournalWindowOpen10k)->Unit(benchmark::kMillisecond);

void BM_JournalWordSearch10k(benchmark::State& state) {
  journal::JournalStore& store = fullJournal();
  for (auto _ : state) benchmark::DoNotOptimize(store.search("partie 4242"));
}
BENCHMARK(BM_JournalWordSearch10k)->Unit(benchmark::kMillisecond);

// From the page turned to, to the page drawn: the games read from the journal, counted, and
// the table, the chart and the pairs shown.
void BM_JournalStatistics10k(benchmark::State& state) {
  Scratch scratch;
  auto store = openStore();
  for (int n = 1; n <= 10000; ++n) store->add(countedGame(n));
  journalview::JournalWindow window(*store, [](const std::string&) { return QPixmap(); });
  window.resize(1100, 820);
  window.show();
  for (auto _ : state) {
    window.showStatistics();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_JournalStatistics10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
