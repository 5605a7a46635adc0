// La Lame du jour played through its buttons and its keys, over a small knowledge base whose
// texts name their card and card pictures written on the spot: the day's card drawn or laid, kept
// in the settings and shown again at once by every opening that date, in the same run or the
// next, with the journal keeping it once or not at all; dealt anew the next date.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "CardFiles.h"
#include "Fixtures.h"
#include "LayingAnswers.h"
#include "QtTestSupport.h"
#include "ScratchSettings.h"
#include "daycard/frmJour.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "journal/DayCardSettings.h"
#include "menus/GameSize.h"
#include "menus/MenuBar.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"

namespace {

using testsupport::kCrLf;

// Random values that deal the deck in card order (each slot swapped with itself), then draw
// `slot`: the day's card is card `slot`.
std::vector<float> drawingSlot(int slot) {
  std::vector<float> values;
  for (int s = engine::kCardCount; s > 1; --s)
    values.push_back((static_cast<float>(s) - 0.5f) / static_cast<float>(s));
  values.push_back((static_cast<float>(slot) - 0.5f) / engine::kCardCount);
  return values;
}

// The texts of the cards, the day's line of each among them.
std::vector<testsupport::Paragraph> cardTexts() {
  std::vector<testsupport::Paragraph> paragraphs = testsupport::namedCardTexts();
  for (int card = 1; card <= engine::kCardCount; ++card) {
    const std::string number = engine::twoDigitNumber(card);
    paragraphs.push_back({engine::CardKey(number, engine::kSectionDay), {"Jour " + number}});
  }
  return paragraphs;
}

// What the reading window shows of card `card`: its two sections and its day's line (its plain
// text gives the no-break space as a space).
QString dayReading(int card) {
  const std::string number = engine::twoDigitNumber(card);
  return windows::displayText(kCrLf + "Lame " + number + " " + kCrLf + "Sens " + number + " " +
                              kCrLf + kCrLf + "Pour aujourd’hui\u00A0:" + kCrLf + "Jour " + number +
                              " ")
      .replace(QChar(0xA0), u' ');
}

// Keeps every game it is told, as the journal would.
class KeptGames : public engine::GameJournal {
 public:
  long long add(const engine::GameRecord& game) override {
    games.push_back(game);
    return static_cast<long long>(games.size());
  }
  void update(long long entry, const engine::GameRecord& game) override {
    games.at(static_cast<std::size_t>(entry - 1)) = game;
  }
  std::vector<engine::GameRecord> games;
};

// One run of the game, the screen opened on the date `today` points at: a run's shared state and
// windows, in a scratch directory with the knowledge base and the card pictures; `journal` null
// keeps no game.
class Run {
 public:
  Run(const std::string* today, int drawnSlot, KeptGames* journal = nullptr)
      : lancement(testsupport::sequence(drawingSlot(drawnSlot))),
        windows(lancement),
        today_(today) {
    testsupport::writeKnowledgeBase("kvr.dir", cardTexts());
    testsupport::writeCardPictures(scratch.path(), 1, engine::kCardCount);
    lancement.SetJournal(journal);
  }
  ~Run() { delete screen; }

  // Opens the screen as the program does, a game begun before it.
  daycard::frmJour* open() {
    lancement.BeginGame(engine::GameKind::DayCard);
    screen = new daycard::frmJour(
        lancement, windows,
        [this] {
          ++returns;
          lancement.EndGame();
        },
        [this] { return *today_; });
    screen->Load();
    return screen;
  }
  void leave() {
    button("Command2")->click();
    testsupport::processDeferredDeletes();
  }

  QPushButton* button(const char* name) const {
    return screen->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QString label(const char* name) const {
    return screen->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  windows::PictureBox* card() const { return screen->image(1); }
  QImage picture() const { return card()->picture().toImage(); }
  QImage cardFace(int card) {
    return windows::cardPicture(lancement, "kvr" + engine::twoDigitNumber(card) + ".jpg", 1)
        .toImage();
  }
  QString readingText() { return windows.readingWindow().Text1()->toPlainText(); }
  bool readingShown() { return windows.readingWindow().isVisible(); }

  testsupport::ScratchDirectory scratch;
  engine::Lancement lancement;
  windows::SharedWindows windows;
  int returns = 0;
  QPointer<daycard::frmJour> screen;

 private:
  const std::string* today_;
};

const QString kOpening = QStringLiteral("Pressez le bouton tirage pour découvrir la lame du jour.");
const QString kDrawn =
    QStringLiteral("Voici votre lame du jour. Revenez demain pour découvrir la suivante.");
const QString kLaid =
    QStringLiteral("Vous avez posé votre lame du jour. Revenez demain pour la suivante.");

}  // namespace

class DayScreenTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchSettings> settings_;
  std::string today_ = "2026-12-19";

  // What the settings keep.
  std::optional<engine::KeptDayCard> kept() const { return journal::DayCardSettings().load(); }

 private slots:
  void initTestCase() { windows::installFontSubstitutes(); }
  void init() {
    settings_ = std::make_unique<testsupport::ScratchSettings>();
    today_ = "2026-12-19";
  }
  void cleanup() {
    settings_.reset();
    testsupport::printSeedIfFailed();
  }

  void opensFaceDown();
  void drawShowsTheCardItsReadingAndTheDaysLine();
  void keptAcrossOpeningsAndRunsAndRenewedTheNextDay_data();
  void keptAcrossOpeningsAndRunsAndRenewedTheNextDay();
  void drawModeInCardOrderShowsWhatLies();
  void layingGivesTheDaysCard();
  void layingCancelledLeavesTheDraw();
  void keyboardAndScreenReader();
  void keyboardAtEveryGameSize_data() { testsupport::addGameSizeRows(menus::kGameSizes); }
  void keyboardAtEveryGameSize();
};

void DayScreenTest::opensFaceDown() {
  Run run(&today_, 9);
  daycard::frmJour* screen = run.open();

  QVERIFY(screen->isVisible());
  QCOMPARE(screen->objectName(), QStringLiteral("frmJour"));
  QCOMPARE(screen->windowTitle(), QStringLiteral("La Lame du jour."));
  QCOMPARE(menus::designArea(screen)->size(), QSize(504, 574));  // the Cross's 7560 x 8610
  QCOMPARE(screen->pos(), QPoint(0, 0));
  QCOMPARE(run.card()->size(), QSize(203, 352));  // the enlarged card's
  QCOMPARE(run.picture(), windows::cardBack(1).toImage());
  QCOMPARE(run.label("Label1"), QStringLiteral("Samedi 19 décembre 2026"));
  QCOMPARE(run.label("Label2"), kOpening);
  QVERIFY(run.button("Command1")->isVisible());
  QVERIFY(run.button("Command2")->isVisible());
  QCOMPARE(run.button("Command1")->text(), QStringLiteral("Tirage"));
  QCOMPARE(run.button("Command2")->text(), QStringLiteral("Retour"));
  QVERIFY(testsupport::layingAction(screen)->isEnabled());

  // The reading window waits, hidden, beside the screen and clear of its card and buttons.
  QVERIFY(run.windows.isReadingWindowLoaded());
  QVERIFY(!run.readingShown());
  QCOMPARE(run.windows.readingWindow().pos(), QPoint(screen->frameGeometry().width() - 3, 0));
  const QRect reading(run.windows.readingWindow().pos(), run.windows.readingWindow().size());
  for (QWidget* control :
       {static_cast<QWidget*>(run.card()), static_cast<QWidget*>(run.button("Command1")),
        static_cast<QWidget*>(run.button("Command2"))}) {
    QVERIFY2(!QRect(control->mapToGlobal(QPoint()), control->size()).intersects(reading),
             qPrintable(control->objectName()));
  }
  QVERIFY(!kept());
}

void DayScreenTest::drawShowsTheCardItsReadingAndTheDaysLine() {
  KeptGames journal;
  Run run(&today_, 9, &journal);
  run.open();
  run.button("Command1")->click();

  QCOMPARE(testsupport::cardNumberAt(run.lancement, 1), std::string("09"));
  QCOMPARE(run.picture(), run.cardFace(9));
  QVERIFY(run.readingShown());
  QCOMPARE(run.windows.readingWindow().windowTitle(), QStringLiteral("La Lame du jour."));
  QCOMPARE(run.readingText(), dayReading(9));
  QCOMPARE(run.label("Label2"), kDrawn);
  QVERIFY(!run.button("Command1")->isVisible());
  QVERIFY(!testsupport::layingAction(run.screen)->isEnabled());
  QCOMPARE(kept(), (engine::KeptDayCard{"2026-12-19", 9, false}));

  QCOMPARE(journal.games.size(), std::size_t{1});
  const engine::GameRecord& game = journal.games.front();
  QCOMPARE(game.game, engine::GameKind::DayCard);
  QCOMPARE(game.cards.size(), std::size_t{1});
  QCOMPARE(game.cards.front().position, 1);
  QCOMPARE(game.cards.front().number, std::string("09"));
  QCOMPARE(game.texts.size(), std::size_t{1});
  QCOMPARE(game.texts.front().caption, std::string("La Lame du jour."));
  QVERIFY(!game.laid);

  run.leave();
  QCOMPARE(run.returns, 1);
  QVERIFY(!run.windows.isReadingWindowLoaded());
}

// Opened again on the same date, in the same run or in another one that would draw another
// card, the day's card and its reading show at once and no game is added; the next date deals
// anew. The settings keep it whether a journal keeps the games or not.
void DayScreenTest::keptAcrossOpeningsAndRunsAndRenewedTheNextDay_data() {
  QTest::addColumn<bool>("journalKept");
  QTest::newRow("journal kept") << true;
  QTest::newRow("journal off") << false;
}

void DayScreenTest::keptAcrossOpeningsAndRunsAndRenewedTheNextDay() {
  QFETCH(bool, journalKept);
  KeptGames journal;
  KeptGames* keeping = journalKept ? &journal : nullptr;
  {
    Run first(&today_, 9, keeping);
    first.open();
    first.button("Command1")->click();
    first.leave();
    first.open();
    QCOMPARE(first.picture(), first.cardFace(9));
    QVERIFY(first.readingShown());
    QCOMPARE(first.readingText(), dayReading(9));
    QVERIFY(!first.button("Command1")->isVisible());
    QVERIFY(!testsupport::layingAction(first.screen)->isEnabled());
    QCOMPARE(first.label("Label2"), kDrawn);
    first.leave();
  }
  {
    Run second(&today_, 20, keeping);
    second.open();
    QCOMPARE(testsupport::cardNumberAt(second.lancement, 1), std::string("09"));
    QCOMPARE(second.picture(), second.cardFace(9));
    QCOMPARE(second.readingText(), dayReading(9));
    second.leave();
  }
  QCOMPARE(journal.games.size(), std::size_t{journalKept ? 1u : 0u});

  today_ = "2026-12-20";
  Run next(&today_, 20, keeping);
  next.open();
  QCOMPARE(next.picture(), windows::cardBack(1).toImage());
  QCOMPARE(next.label("Label1"), QStringLiteral("Dimanche 20 décembre 2026"));
  QVERIFY(!next.readingShown());
  next.button("Command1")->click();
  QCOMPARE(next.picture(), next.cardFace(20));
  QCOMPARE(kept(), (engine::KeptDayCard{"2026-12-20", 20, false}));
  QCOMPARE(journal.games.size(), std::size_t{journalKept ? 2u : 0u});
}

// In card order the run draws nothing: the day's card is what position 1 holds, as in the Cross.
void DayScreenTest::drawModeInCardOrderShowsWhatLies() {
  Run run(&today_, 9);
  run.lancement.SetDrawMode(1);
  run.lancement.SetPosition(1, 4);
  run.open();
  run.button("Command1")->click();
  QCOMPARE(run.picture(), run.cardFace(4));
  QCOMPARE(kept(), (engine::KeptDayCard{"2026-12-19", 4, false}));
}

void DayScreenTest::layingGivesTheDaysCard() {
  KeptGames journal;
  Run run(&today_, 9, &journal);
  run.open();
  QVERIFY(testsupport::activate(run.screen));
  testsupport::answerLaying({17});
  QTest::keyClick(run.screen, Qt::Key_L, Qt::ControlModifier);

  QCOMPARE(run.picture(), run.cardFace(17));
  QCOMPARE(run.readingText(), dayReading(17));
  QCOMPARE(run.label("Label2"), kLaid);
  QVERIFY(!run.button("Command1")->isVisible());
  QCOMPARE(kept(), (engine::KeptDayCard{"2026-12-19", 17, true}));
  QCOMPARE(journal.games.size(), std::size_t{1});
  QVERIFY(journal.games.front().laid);
  run.leave();
  QVERIFY(testsupport::drawsAtRandom(run.lancement));

  run.open();
  QCOMPARE(run.picture(), run.cardFace(17));
  QCOMPARE(run.label("Label2"), kLaid);
}

void DayScreenTest::layingCancelledLeavesTheDraw() {
  Run run(&today_, 9);
  run.open();
  QVERIFY(testsupport::activate(run.screen));
  testsupport::answerLaying({}, QStringLiteral("Annuler"));
  QTest::keyClick(run.screen, Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(run.picture(), windows::cardBack(1).toImage());
  QVERIFY(!kept());
  run.button("Command1")->click();
  QCOMPARE(run.picture(), run.cardFace(9));
}

// Tab goes from the buttons to the card; the card is named for screen readers by its place and,
// once drawn, by its face; Enter on it enlarges it; F6 goes into the reading and back.
void DayScreenTest::keyboardAndScreenReader() {
  Run run(&today_, 9);
  daycard::frmJour* screen = run.open();
  QVERIFY(testsupport::activate(screen));
  QCOMPARE(QApplication::focusWidget(), run.button("Command1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), run.button("Command2"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), run.card());
  QCOMPARE(run.card()->accessibleDescription(), QStringLiteral("Lame du jour"));
  QCOMPARE(run.card()->accessibleName(), QStringLiteral("Lame face cachée"));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(run.button("Command1"), Qt::Key_Space);
  QCOMPARE(QApplication::focusWidget(), run.button("Command2"));
  QCOMPARE(run.card()->accessibleName(), QStringLiteral("Lame 9"));

  run.card()->setFocus();
  QTest::keyClick(run.card(), Qt::Key_Return);
  QVERIFY(run.windows.enlargedCardWindow() && run.windows.enlargedCardWindow()->isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), run.windows.enlargedCardWindow());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_COMPARE(QApplication::focusWidget(), run.card());

  QTest::keyClick(run.card(), Qt::Key_F6);
  QTRY_COMPARE(QApplication::focusWidget(), run.windows.readingWindow().Text1());
  QTest::keyClick(run.windows.readingWindow().Text1(), Qt::Key_F6);
  QTRY_COMPARE(QApplication::focusWidget(), run.card());

  // Escape, the bar's "Retour au menu", leaves the game.
  QTest::keyClick(run.card(), Qt::Key_Escape);
  QCOMPARE(run.returns, 1);
}

void DayScreenTest::keyboardAtEveryGameSize() {
  QFETCH(int, percent);
  testsupport::passAtGameSize(percent, {"keyboardAndScreenReader"},
                              QStringLiteral("DayScreenTest::keyboardAndScreenReader()"));
}

int main(int argc, char* argv[]) {
  menus::applyGameSize();
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  DayScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "DayScreenTest.moc"
