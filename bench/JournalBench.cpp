// The reading journal: keeping one game's update, alone and with its log copied once idle, and
// with 10,000 generated entries, opening the journal window and a word search; with 10,000
// Crosses and Question games of every card, the page "Statistiques" counted and shown; and with
// a lifetime of 100,000 games played on the shipped knowledge base (LifetimeJournal.h), the
// run's first use of the file, the window opened with its list shown, a word search's first
// results shown, the statistics shown and a note saved. The journals lie in scratch folders
// (XDG_DATA_HOME and XDG_CONFIG_HOME point there), the lifetime's in the build tree, written once;
// the window is made on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "LifetimeJournal.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"
#include "journalview/NoteBox.h"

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

// Card pictures drawn plain: the measure is the journal's, not the picture files'.
QPixmap plainPicture(const std::string&) {
  return QPixmap();
}

std::string cardName(int card) {
  return "Lame " + std::to_string(card);
}

// The journal window over `store`, shown at its preferred size.
std::unique_ptr<journalview::JournalWindow> shownWindow(journal::JournalStore& store) {
  auto window = std::make_unique<journalview::JournalWindow>(store, plainPicture, cardName);
  window->resize(1100, 820);
  window->show();
  return window;
}

void BM_JournalWindowOpen10k(benchmark::State& state) {
  journal::JournalStore& store = fullJournal();
  for (auto _ : state) {
    journalview::JournalWindow window(store, plainPicture, cardName);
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
  const auto window = shownWindow(*store);
  for (auto _ : state) {
    window->showStatistics();
    benchmark::DoNotOptimize(window->grab());
  }
}
BENCHMARK(BM_JournalStatistics10k)->Unit(benchmark::kMillisecond);

// --- A lifetime of games.

QString lifetimeFile() {
  static Scratch scratch;
  static const QString file = bench::lifetimeJournal(VP_BENCH_DATA, 100000, VP_SHIPPED_DATA);
  return file;
}

std::unique_ptr<journal::JournalStore> openLifetime() {
  return std::make_unique<journal::JournalStore>(
      lifetimeFile(), [](const engine::Problem& problem) {
        std::fprintf(stderr, "The journal fails: %s\n", problem.subject.c_str());
        std::exit(1);
      });
}

// The journal opened once for the measures below, as a run opens it at its first use.
journal::JournalStore& lifetime() {
  static std::unique_ptr<journal::JournalStore> store = [] {
    auto opened = openLifetime();
    opened->usable();
    return opened;
  }();
  return *store;
}

// A run's first use of the journal: the file opened and checked (PRAGMA quick_check reads it
// whole), before any window.
void BM_JournalFirstUse100k(benchmark::State& state) {
  lifetimeFile();
  for (auto _ : state) benchmark::DoNotOptimize(openLifetime()->usable());
}
BENCHMARK(BM_JournalFirstUse100k)->Unit(benchmark::kMillisecond);

// From nothing on the screen to the window drawn with its list and its newest game's page.
void BM_JournalWindowOpen100k(benchmark::State& state) {
  journal::JournalStore& store = lifetime();
  for (auto _ : state) benchmark::DoNotOptimize(shownWindow(store)->grab());
}
BENCHMARK(BM_JournalWindowOpen100k)->Unit(benchmark::kMillisecond);

// The words typed into the search box, to the window drawn with the first games found. Two
// words that a third of the games hold or more, in turn, so that each one is a new search.
void BM_JournalWordSearch100k(benchmark::State& state) {
  journal::JournalStore& store = lifetime();
  const auto window = shownWindow(store);
  auto* search = window->findChild<QLineEdit*>(QStringLiteral("search"));
  const QString words[] = {QStringLiteral("amour"), QStringLiteral("chemin")};
  int turn = 0;
  for (auto _ : state) {
    search->setText(words[turn++ % 2]);
    benchmark::DoNotOptimize(window->grab());
  }
}
BENCHMARK(BM_JournalWordSearch100k)->Unit(benchmark::kMillisecond);

void BM_JournalStatistics100k(benchmark::State& state) {
  const auto window = shownWindow(lifetime());
  for (auto _ : state) {
    window->showStatistics();
    benchmark::DoNotOptimize(window->grab());
  }
}
BENCHMARK(BM_JournalStatistics100k)->Unit(benchmark::kMillisecond);

// A note on the newest game, as the note box saves it once the player stops typing: the note
// and its row of the index written, the list's row marked. Two notes in turn, so that each save
// writes.
void BM_JournalNoteSaved100k(benchmark::State& state) {
  const auto window = shownWindow(lifetime());
  auto* note = window->findChild<journalview::NoteBox*>();
  const QString notes[] = {QStringLiteral("Le voyage annoncé a eu lieu, en train, un mardi."),
                           QStringLiteral("Rien de ce qui était dit n'est venu ce mois-ci.")};
  int turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    note->editor()->setPlainText(notes[turn++ % 2]);
    state.ResumeTiming();
    note->save();
  }
}
BENCHMARK(BM_JournalNoteSaved100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
