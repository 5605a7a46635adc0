// From a click to the reading painted, in one run of the program on the shipped data with the
// journal kept in a scratch folder, on the offscreen platform: each "Tirage" of the Cross (the
// fifth with its meetings and its journal's transaction), "Synthèse", and a complement; each
// "Tirage" of Les Trois Lames; the day's card. Each repetition is one click, timed from the press
// to the end of the reading text's first paint after it; the p95 statistic is over the repetitions.
// A row for another game is a function that brings that game to the click's eve and gives the
// button.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/Session.h"
#include "cross/frmCroix.h"
#include "journal/DayCardSettings.h"
#include "journal/JournalFile.h"
#include "windows/Fonts.h"
#include "windows/SharedWindows.h"
#include "windows/frmAide.h"

Q_IMPORT_PLUGIN(PngReader)

namespace {

constexpr int kClicks = 100;           // repetitions of each row, one click each
constexpr qint64 kPaintWaitMs = 5000;  // a reading not painted by then fails the row

app::Session* session = nullptr;  // the run that every row clicks in

// Lets the windows show, paint and go as they would between two clicks of the player.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The visible button `name` of `screen`, or nullptr.
QAbstractButton* button(QWidget* screen, const char* name) {
  auto* found = screen ? screen->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
  return found && found->isVisible() ? found : nullptr;
}

// Clicks a button of `screen` as the player does between two measured clicks; false when the
// screen does not show it.
bool press(QWidget* screen, const char* name) {
  QAbstractButton* target = button(screen, name);
  if (!target) return false;
  target->click();
  settle();
  return true;
}

// Notes a paint event of the widget it watches.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// One row: `prepare` brings the program to the click's eve and gives the button to click
// (nullptr: the row cannot be played). The time runs from the click until the reading window's
// text has been painted.
void clickToReading(benchmark::State& state, const std::function<QAbstractButton*()>& prepare) {
  for (auto _ : state) {
    QAbstractButton* target = prepare();
    windows::SharedWindows& windows = session->program().windows();
    if (!target || !windows.isReadingWindowLoaded()) {
      state.SkipWithError("the game shows no such button, or no reading window");
      break;
    }
    QPlainTextEdit* text = windows.readingWindow().Text1();
    const QString before = text->toPlainText();
    PaintWatch watch;
    text->viewport()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(target, Qt::LeftButton);
    const qint64 handled = clock.nsecsElapsed();
    while (!watch.painted && clock.elapsed() < kPaintWaitMs) QCoreApplication::processEvents();
    const qint64 nanoseconds = clock.nsecsElapsed();
    text->viewport()->removeEventFilter(&watch);
    if (!watch.painted || text->toPlainText() == before) {
      state.SkipWithError("the click painted no new reading");
      break;
    }
    state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
    // What of it the click's own handler took: the reading composed, the journal kept.
    state.counters["handler_ms"] = static_cast<double>(handled) * 1e-6;
  }
}

// The 95th percentile of the clicks' times, by nearest rank.
double p95(const std::vector<double>& times) {
  if (times.empty()) return 0.0;
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size())));
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void asClicks(benchmark::internal::Benchmark* row) {
  row->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kClicks)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("p95", p95)
      ->Unit(benchmark::kMillisecond);
}

// Leaves the open game `screen` as the player does: "Tirage" until "Retour" shows, then
// "Retour"; false when it does not show.
bool leave(QWidget* screen) {
  for (int draw = 0; draw < 5 && !button(screen, "Command2"); ++draw) press(screen, "Command1");
  return press(screen, "Command2");
}

// The game `kind` opened anew, as the menus open it, the game open before left, and its first
// `draws` cards drawn with "Tirage"; nullptr when it cannot be.
QWidget* openWithCards(engine::GameKind kind, int draws) {
  app::Program& program = session->program();
  if (QWidget* open = program.gameScreen(); open && !leave(open)) return nullptr;
  program.openGame(kind);
  settle();
  QWidget* screen = program.gameScreen();
  for (int draw = 0; draw < draws; ++draw) {
    if (!press(screen, "Command1")) return nullptr;
  }
  return screen;
}

// --- The Cross.

// Answers the rank box at once with the first cross card: the complement is measured from the
// answer, not from a player's reading of the box.
class FirstRank : public cross::RankAsker {
 public:
  std::optional<QString> ask(const QString&, const QString&, const QString&) override {
    return QStringLiteral("1");
  }
};

void BM_ClickCrossDraw(benchmark::State& state) {
  const auto k = static_cast<int>(state.range(0));
  clickToReading(state,
                 [k] { return button(openWithCards(engine::GameKind::Cross, k - 1), "Command1"); });
}
BENCHMARK(BM_ClickCrossDraw)->DenseRange(1, 5)->Apply(asClicks);

void BM_ClickCrossSynthesis(benchmark::State& state) {
  clickToReading(state,
                 [] { return button(openWithCards(engine::GameKind::Cross, 5), "Command4"); });
}
BENCHMARK(BM_ClickCrossSynthesis)->Apply(asClicks);

void BM_ClickCrossComplement(benchmark::State& state) {
  FirstRank firstRank;
  clickToReading(state, [&firstRank] {
    auto* cross = qobject_cast<cross::frmCroix*>(openWithCards(engine::GameKind::Cross, 5));
    if (cross) cross->setRankAsker(&firstRank);
    return button(cross, "Command3");  // "Compléments"
  });
  if (auto* cross = qobject_cast<cross::frmCroix*>(session->program().gameScreen())) {
    cross->setRankAsker(nullptr);
  }
}
BENCHMARK(BM_ClickCrossComplement)->Apply(asClicks);

// --- Les Trois Lames: each "Tirage", the third with the meetings of the three.

void BM_ClickThreeDraw(benchmark::State& state) {
  const auto k = static_cast<int>(state.range(0));
  clickToReading(state, [k] {
    return button(openWithCards(engine::GameKind::ThreeCards, k - 1), "Command1");
  });
}
BENCHMARK(BM_ClickThreeDraw)->DenseRange(1, 3)->Apply(asClicks);

// --- La Lame du jour: its "Tirage", the day's first draw, the card kept in the settings and the
// game in the journal. The card kept before is moved to a day long past, so that each opening
// waits for the day's draw again.

void BM_ClickDayCard(benchmark::State& state) {
  clickToReading(state, [] {
    journal::DayCardSettings().save({"2000-01-01", 1, false});
    return button(openWithCards(engine::GameKind::DayCard, 0), "Command1");
  });
}
BENCHMARK(BM_ClickDayCard)->Apply(asClicks);

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir scratch;
  qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("valpernoise"));
  app::prepareApplication();
  auto run = std::make_unique<app::Session>(std::vector<std::filesystem::path>{VP_SHIPPED_DATA});
  session = run.get();
  session->program().StartUp();
  settle();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The rows count the journal's transactions: a journal that could not be kept measured none.
  if (!QFileInfo::exists(journal::defaultJournalFile())) {
    std::fprintf(stderr, "The journal was not kept in %s\n", qPrintable(scratch.path()));
    return 1;
  }
  return 0;
}
