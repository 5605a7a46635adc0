// The spread screen: its opening, "Tirage", "Synthèse", "Compléments", the card clicks and
// "Fin".

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <map>
#include <set>

#include "LayingAnswers.h"
#include "PlaceSides.h"
#include "QuestionGame.h"
#include "engine/GameDescription.h"
#include "windows/SpreadPicture.h"
#include "windows/frmCarte.h"

using questiontest::cardReading;
using questiontest::kCrLf;
using questiontest::meetings;
using questiontest::QuestionGame;
using questiontest::shown;

namespace {

// The reading of the five drawn cards, as "Tirage" composes it from positions 4 to 8.
std::string drawnCardsText(const QuestionGame& game) {
  // Reads whatever card lies at position k when the text is composed, so the expected text must be
  // built after the click it is compared with, and before the next draw.
  const auto R = [&game](int k) { return cardReading(game.card(k)); };
  // The breaks differ by heading. A card's reading starts with its own line break, so the first
  // card follows its heading directly, while the others, with one more break, have a blank line
  // between. The meetings are searched in positions 4 to 8 only.
  return "Première Lame." + kCrLf + R(4) +                               //
         kCrLf + "Deuxième Lame. " + kCrLf + R(5) +                      //
         kCrLf + kCrLf + "La Troisième Lame. " + kCrLf + R(6) + kCrLf +  //
         kCrLf + kCrLf + "Quatrième Lame. " + kCrLf + R(7) +             //
         kCrLf + kCrLf + "Cinquième Lame. " + kCrLf + R(8) + meetings(game.cards(4)) + kCrLf;
}

// The reading of the complements, positions 9 to 16, for a married or a single user.
std::string complementsText(const QuestionGame& game, bool married) {
  const auto R = [&game](int k) { return cardReading(game.card(k)); };
  std::string text = "Complément Lame supérieures." + kCrLf + R(9) +  //
                     kCrLf + "Complément Lames supérieures. " + kCrLf + R(10);
  // Position 11 completes the marital card. For a single user its heading, its reading and the
  // breaks around them all go, and the text runs on from position 10 to position 12.
  if (married) text += kCrLf + kCrLf + "Complément Lames supérieures. " + kCrLf + R(11) + kCrLf;
  // Only positions 12 to 16 are searched for meetings. A pair among positions 9 to 11, or one
  // split between 11 and 12, is not reported.
  return text +                                                                   //
         kCrLf + "Complément Première Lame." + kCrLf + R(12) +                    //
         kCrLf + "Complément Deuxième Lame. " + kCrLf + R(13) +                   //
         kCrLf + kCrLf + "Complément Troisième Lame. " + kCrLf + R(14) + kCrLf +  //
         kCrLf + kCrLf + "Complément Quatrième Lame. " + kCrLf + R(15) +          //
         kCrLf + kCrLf + "Complément Cinquième Lame. " + kCrLf + R(16) + meetings(game.cards(12)) +
         kCrLf;
}

// Positions first to last hold cards of distinct slots, none of them held by positions 1 to
// first - 1.
void checkDistinct(const QuestionGame& game, int first, int last) {
  std::set<int> taken;
  // An empty earlier position adds slot 0 to the set. That does no harm, since the checked
  // positions must hold slots above 0.
  for (int k = 1; k < first; ++k) taken.insert(game.lancement.SlotAt(k));
  for (int k = first; k <= last; ++k) {
    const int slot = game.lancement.SlotAt(k);
    // Checked before the insertion, so that an empty position is reported as such and not as a
    // duplicate. A range given to this check must therefore have no gap.
    QVERIFY2(slot > 0, qPrintable(QStringLiteral("position %1").arg(k)));
    QVERIFY2(taken.insert(slot).second, qPrintable(QStringLiteral("position %1").arg(k)));
  }
}

// Positions first to last are shown, each with its own card.
void checkShown(const QuestionGame& game, int first, int last) {
  for (int k = first; k <= last; ++k) {
    QVERIFY2(game.image(k)->isVisible(), qPrintable(QStringLiteral("Image%1").arg(k)));
    // The picture's name has the number without a leading zero: card "07" is expected as "Lame 7".
    // The position must hold a card, because std::stoi throws on an empty text.
    QCOMPARE(game.image(k)->accessibleName(),
             QStringLiteral("Lame %1").arg(std::stoi(game.card(k))));
  }
}

// A game past its setup: Masculin, L'Amour, then married or single.
void startGame(QuestionGame& game, bool married) {
  game.open();
  // Option3 is 1 for married and 0 for single. The marital status decides whether positions 3 and
  // 11 hold cards, so tests that use either position need a married user.
  game.answer(0, 1, married ? 1 : 0);
  game.validate();
  QuestionGame::settle();
}

}  // namespace

// Each test builds its own QuestionGame, so cards, windows and recorded texts do not pass from one
// test to the next. The readings are not stored here: they are composed from the cards found at
// the positions, and so hold for whatever the fixture's sequence of draws yields.
class QuestionScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  void openingPlacesTheReadingWindow();
  void tirageDrawsAndReadsFiveCards();
  void syntheseShowsTheLastTirage();
  void syntheseOfANewVisitIsEmpty();
  void complementsReadTheirCards_data();
  void complementsReadTheirCards();
  void cardClicksShowTheCardEnlarged();
  void finLeavesTheGame();
  void cardOrderDrawsNothingAndSkipsEmptyPositions();
  void laidGameReadsAsTheFixedDeck_data();
  void laidGameReadsAsTheFixedDeck();
  void layingCancelledDrawsAtRandom();
  void spreadPictureShowsComplementsBesideTheirCards_data();
  void spreadPictureShowsComplementsBesideTheirCards();
};

void QuestionScreenTest::openingPlacesTheReadingWindow() {
  QuestionGame game;
  game.open();
  QVERIFY(!game.quest->isVisible());
  // isHidden() is asked because the window itself is not shown yet: isVisible() would be false for
  // its children in either case and could not tell image 16 from the others.
  for (int k = 4; k <= 15; ++k) QVERIFY(game.image(k)->isHidden());
  QVERIFY(!game.image(16)->isHidden());
  QCOMPARE(game.quest->objectName(), "frmQuest");
  for (int n = 1; n <= 4; ++n) QVERIFY(game.command(n));

  windows::frmAide& reading = game.windows.readingWindow();
  QVERIFY(!reading.isVisible());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Half the screen, in fifteenths of a pixel. A screen 1280 x 1024 gives 9600 and 7680, so the
  // window is 640 x 512 pixels and starts at x = 640, y = 0: the upper right quarter. The text is
  // then (9600 - 300) / 15 = 620 wide and (7680 - 500) / 15, rounded to 479, high.
  const int width = screen.width() * 15 / 2;
  const int height = screen.height() * 15 / 2;
  QCOMPARE(reading.frameGeometry(),
           QRect(qRound(width / 15.0), 0, qRound(width / 15.0), qRound(height / 15.0)));
  QCOMPARE(reading.Text1()->size(),
           QSize(qRound((width - 300) / 15.0), qRound((height - 500) / 15.0)));
  QCOMPARE(game.readingCaption(), "Aide");
}

void QuestionScreenTest::tirageDrawsAndReadsFiveCards() {
  QuestionGame game;
  startGame(game, true);
  for (int round = 1; round <= 2; ++round) {
    // Command1 is "Tirage", Command2 "Synthèse", Command3 "Compléments" and Command4 "Fin".
    QuestionGame::click(game.command(1));
    // Positions 1 to 3 hold the upper cards set by the setup, so the drawn cards must differ from
    // those as well as from each other.
    checkDistinct(game, 4, 8);
    checkShown(game, 4, 8);
    QCOMPARE(game.readingCaption(), "Explication des Lames");
    QVERIFY(game.windows.readingWindow().isVisible());
    // The second reading starts afresh.
    QCOMPARE(game.readingText(), shown(drawnCardsText(game)));
  }
}

void QuestionScreenTest::syntheseShowsTheLastTirage() {
  QuestionGame game;
  startGame(game, false);
  QuestionGame::click(game.command(1));
  const QString drawn = game.readingText();
  QuestionGame::click(game.command(3));
  // The complements must have replaced the text first. Otherwise the last comparison would hold
  // even if "Synthèse" did nothing.
  QVERIFY(game.readingText() != drawn);
  QuestionGame::click(game.command(2));
  QCOMPARE(game.readingText(), drawn);
}

void QuestionScreenTest::syntheseOfANewVisitIsEmpty() {
  QuestionGame game;
  startGame(game, true);
  QuestionGame::click(game.command(1));
  QuestionGame::click(game.command(4));
  // The closed window is deleted before the second visit puts a new one in its place. The
  // Lancement and the shared windows stay the same objects, so a reading kept in them from the
  // first visit would show here.
  QuestionGame::settle();
  startGame(game, true);
  QuestionGame::click(game.command(2));
  QCOMPARE(game.readingCaption(), "Aide");
  QCOMPARE(game.readingText(), "");
}

void QuestionScreenTest::complementsReadTheirCards_data() {
  QTest::addColumn<bool>("married");
  QTest::newRow("married: eight complements") << true;
  QTest::newRow("single: no complement of a marital card") << false;
}

void QuestionScreenTest::complementsReadTheirCards() {
  QFETCH(bool, married);
  QuestionGame game;
  // With position 11 empty from the start, a single user's game could pass without clearing
  // anything. The old slot 9 makes the game prove that it empties the position, or fills it anew
  // when married.
  game.lancement.SetPosition(11, 9);  // left by an earlier game
  startGame(game, married);
  QuestionGame::click(game.command(1));
  const QString drawn = game.readingText();

  // The second press must replace the first reading, not add to it: the whole text is compared
  // with the cards then lying at positions 9 to 16.
  for (int press = 1; press <= 2; ++press) {
    QuestionGame::click(game.command(3));
    QCOMPARE(game.readingCaption(), "Explication des Lames");
    QCOMPARE(game.readingText(), shown(complementsText(game, married)));
    if (married) {
      checkDistinct(game, 9, 16);
      checkShown(game, 9, 16);
    } else {
      QCOMPARE(game.lancement.SlotAt(11), 0);
      QVERIFY(!game.image(11)->isVisible());
      // Checked in two parts around position 11, which is empty here and would fail the check for
      // a slot above 0.
      checkDistinct(game, 9, 10);
      checkDistinct(game, 12, 16);
      checkShown(game, 9, 10);
      checkShown(game, 12, 16);
    }
  }
  QuestionGame::click(game.command(2));
  QCOMPARE(game.readingText(), drawn);
}

void QuestionScreenTest::cardClicksShowTheCardEnlarged() {
  QuestionGame game;
  startGame(game, true);
  QuestionGame::click(game.command(1));
  QuestionGame::click(game.command(3));
  // One or two cards of each group: the upper cards (1 and 3), the drawn ones (8) and the
  // complements (9 and 16). Position 3 has a card only because the user is married.
  for (int k : {1, 3, 8, 9, 16}) {
    QuestionGame::click(game.image(k));
    windows::frmCarte* enlarged = game.windows.enlargedCardWindow();
    QVERIFY(enlarged && enlarged->isVisible());
    QCOMPARE(enlarged->Image1()->accessibleName(),
             QStringLiteral("Lame %1").arg(std::stoi(game.card(k))));
  }
}

void QuestionScreenTest::finLeavesTheGame() {
  QuestionGame game;
  startGame(game, true);
  QuestionGame::click(game.command(1));
  QuestionGame::click(game.command(4));
  // The window is deleted only when the pending deletions run; the QPointer becomes null then, not
  // at the click.
  QuestionGame::settle();
  QVERIFY(!game.quest);
  QVERIFY(!game.windows.isReadingWindowLoaded());
  QCOMPARE(game.returns, 1);
}

// With DrawMode not 0 the positions keep what earlier games left there.
void QuestionScreenTest::cardOrderDrawsNothingAndSkipsEmptyPositions() {
  QuestionGame game(1);
  startGame(game, true);
  auto& lancement = game.lancement;
  // Element k - 1 is the slot at position k, and 0 is an empty position: here 4, 6, 9, 12 and 14.
  // The first three are the cards the setup places itself, so the loop starts at 4 and the
  // comparisons below still cover them.
  const std::vector<int> earlier{1, 10, 2, 0, 22, 0, 24, 25, 0, 13, 11, 0, 21, 0, 14, 16};
  for (int k = 4; k <= engine::kPositionCount; ++k) {
    lancement.SetPosition(k, earlier[static_cast<std::size_t>(k - 1)]);
  }

  QuestionGame::click(game.command(1));
  QCOMPARE(testsupport::positionSlots(lancement), earlier);
  for (int k : {4, 6}) QVERIFY(!game.image(k)->isVisible());
  checkShown(game, 5, 5);
  checkShown(game, 7, 8);
  const auto R = [](const std::string& card) { return cardReading(card); };
  // Written out because drawnCardsText() gives all five headings. An empty position loses its
  // heading and its line breaks too. Cards 24 and 25, side by side at positions 7 and 8, still
  // meet.
  QCOMPARE(game.readingText(),
           shown(kCrLf + "Deuxième Lame. " + kCrLf + R("22") +                   //
                 kCrLf + kCrLf + "Quatrième Lame. " + kCrLf + R("24") +          //
                 kCrLf + kCrLf + "Cinquième Lame. " + kCrLf + R("25") + kCrLf +  //
                 "Signification de rencontres de lames :" + kCrLf + "Rencontre 24 25 " + kCrLf));

  QuestionGame::click(game.command(3));
  QCOMPARE(testsupport::positionSlots(lancement), earlier);
  for (int k : {9, 12, 14}) QVERIFY(!game.image(k)->isVisible());
  // No meeting is found: card 13 lies at position 10, outside the positions searched, so it does
  // not meet the 14 at position 15.
  QCOMPARE(game.readingText(),
           shown(kCrLf + "Complément Lames supérieures. " + kCrLf + R("13") +                  //
                 kCrLf + kCrLf + "Complément Lames supérieures. " + kCrLf + R("11") + kCrLf +  //
                 kCrLf + "Complément Deuxième Lame. " + kCrLf + R("21") +                      //
                 kCrLf + kCrLf + "Complément Quatrième Lame. " + kCrLf + R("14") +             //
                 kCrLf + kCrLf + "Complément Cinquième Lame. " + kCrLf + R("16") +             //
                 meetings({"", "21", "", "14", "16"}) + kCrLf));
}

void QuestionScreenTest::laidGameReadsAsTheFixedDeck_data() {
  QTest::addColumn<bool>("married");
  QTest::addColumn<std::vector<int>>("complements");  // laid in the order the game draws them
  // In both rows cards 24 and 25 come to lie at positions 12 and 13, so that the complements'
  // reading has a meeting too.
  QTest::newRow("married") << true << std::vector<int>{3, 4, 5, 24, 25, 7, 8, 9};
  QTest::newRow("single: no complement of the marital card")
      << false << std::vector<int>{3, 4, 24, 25, 7, 8, 9};
}

// The cards laid, then read: "Tirage", "Synthèse" and "Compléments" show the same texts as the
// design's fixed-card mode gives for those cards at those positions, meetings included; the
// upper cards stay the setup's (Masculin, L'Amour: 01 and 10, and 02 when married).
void QuestionScreenTest::laidGameReadsAsTheFixedDeck() {
  QFETCH(bool, married);
  QFETCH(std::vector<int>, complements);
  // Two pairs meet here: 21 and 22 at positions 4 and 5, 13 and 14 at positions 7 and 8.
  const std::vector<int> drawn{21, 22, 6, 13, 14};
  std::vector<int> complementPositions{9, 10, 11, 12, 13, 14, 15, 16};
  // Removes position 11. The third complement of a single user, card 24, then goes to position 12.
  if (!married) complementPositions.erase(complementPositions.begin() + 2);

  QuestionGame laid;
  laid.lancement.BeginGame(engine::GameKind::Question);
  startGame(laid, married);
  // A key shortcut works in the active window only. The answer is prepared before the key press
  // because the press itself opens the dialog.
  QVERIFY(testsupport::activate(laid.quest));
  testsupport::answerLaying(drawn);
  QTest::keyClick(laid.quest, Qt::Key_L, Qt::ControlModifier);
  QuestionGame fixed(1);  // the deck in card order: slot n holds card n
  fixed.lancement.BeginGame(engine::GameKind::Question);
  for (int i = 0; i < 5; ++i) fixed.lancement.SetPosition(4 + i, drawn[std::size_t(i)]);
  for (std::size_t i = 0; i < complements.size(); ++i) {
    fixed.lancement.SetPosition(complementPositions[i], complements[i]);
  }
  startGame(fixed, married);

  int opened = 0;
  for (QuestionGame* game : {&laid, &fixed}) {
    // The second "Tirage" comes after the complements, so the reading compared below shows that
    // the laid cards are read again and not replaced by a new draw.
    for (int n : {1, 2, 3, 1}) {
      if (game == &laid && n == 3) {
        // The complements are asked for at "Compléments", after the five cards, and only in the
        // laid game. The fixed game has them at their positions already.
        testsupport::answerLaying(complements, QStringLiteral("Valider"), &opened);
      }
      QuestionGame::click(game->command(n));
    }
  }
  QCOMPARE(opened, 1);
  QVERIFY(laid.lancement.CurrentGame()->laid);
  QCOMPARE(laid.lancement.CurrentGame()->cards, fixed.lancement.CurrentGame()->cards);
  QCOMPARE(laid.lancement.CurrentGame()->texts, fixed.lancement.CurrentGame()->texts);
  // The expected text comes from the other game's cards, so a card laid at a wrong position cannot
  // agree with itself.
  QCOMPARE(laid.readingText(), shown(drawnCardsText(fixed)));
  QVERIFY(laid.readingText().contains(QStringLiteral("Rencontre 21 22")));
  for (int k = 4; k <= 16; ++k) {
    QCOMPARE(laid.image(k)->accessibleName(), fixed.image(k)->accessibleName());
  }
  QCOMPARE(laid.image(11)->isVisible(), married);
  QCOMPARE(laid.lancement.CurrentGame()->texts.at(2).text, complementsText(laid, married));

  QuestionGame::click(laid.command(4));  // "Fin": random draws again
  QVERIFY(testsupport::drawsAtRandom(laid.lancement));
}

// Cancelled, the dialog lays nothing: "Tirage" draws at random; after it Ctrl+L opens nothing.
void QuestionScreenTest::layingCancelledDrawsAtRandom() {
  QuestionGame game;
  startGame(game, true);
  int opened = 0;
  testsupport::answerLaying({21, 22, 6, 13, 14}, QStringLiteral("Annuler"), &opened);
  testsupport::layingAction(game.quest)->trigger();
  QCOMPARE(opened, 1);
  QVERIFY(testsupport::drawsAtRandom(game.lancement));
  QCOMPARE(game.card(4), std::string());
  QuestionGame::click(game.command(1));
  checkDistinct(game, 4, 8);
  QCOMPARE(game.readingText(), shown(drawnCardsText(game)));
  QVERIFY(!testsupport::layingAction(game.quest)->isEnabled());
  // With the window active the key press does reach it, so it is the disabled action that keeps
  // the dialog from opening again.
  QVERIFY(testsupport::activate(game.quest));
  QTest::keyClick(game.quest, Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(opened, 1);
}

void QuestionScreenTest::spreadPictureShowsComplementsBesideTheirCards_data() {
  QTest::addColumn<bool>("married");
  QTest::newRow("married: eight complements") << true;
  QTest::newRow("single: seven complements") << false;
}

// The journal's picture of the spread: each complement, which covers part of its card on the
// screen, on the same side of it as there, beside it, so that no card hides another.
void QuestionScreenTest::spreadPictureShowsComplementsBesideTheirCards() {
  QFETCH(bool, married);
  QuestionGame game;
  game.lancement.BeginGame(engine::GameKind::Question);
  startGame(game, married);
  QuestionGame::click(game.command(1));  // Tirage
  QuestionGame::click(game.command(3));  // Compléments
  std::map<int, QRectF> page;
  for (const windows::LaidCard& laid : windows::laySpread(*game.lancement.CurrentGame(), 100)) {
    // Each new card is compared with those placed before it, so that every pair is checked once.
    for (const auto& [position, place] : page) {
      QVERIFY2(!laid.place.intersects(place),
               qPrintable(QStringLiteral("%1 over %2").arg(laid.position).arg(position)));
    }
    page[laid.position] = laid.place;
  }
  // A single user's spread lacks the marital card and its complement, positions 3 and 11.
  QCOMPARE(page.size(), std::size_t(married ? 16 : 14));
  int complements = 0;
  for (const engine::SpreadPlace& place : engine::describe(engine::GameKind::Question).places) {
    // A place that completes no other is not a complement. A complement without a card, position
    // 11 for a single user, is passed over before page[] could add an empty rectangle for it.
    if (place.completes == 0 || !page.contains(place.position)) continue;
    ++complements;
    const QRectF complement = page[place.position];
    const QRectF card = page[place.completes];
    const QRectF screenComplement(game.image(place.position)->geometry());
    const QRectF screenCard(game.image(place.completes)->geometry());
    const QString which = QString::number(place.position);
    QVERIFY2(screenComplement.intersects(screenCard), qPrintable(which));
    QVERIFY2(testsupport::sideOf(complement, card, 0) ==
                 testsupport::sideOf(screenComplement, screenCard, 0),
             qPrintable(which));
    // Beside it rather than under it.
    QVERIFY2(complement.top() < card.center().y(), qPrintable(which));
  }
  // Without this count the loop could skip every place and the test would still pass.
  QCOMPARE(complements, married ? 8 : 7);
}

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(QuestionScreenTest)
#include "QuestionScreenTest.moc"
