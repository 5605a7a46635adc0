// The setup dialog: the three answers in their order, the upper cards they fix, "Validation"
// and "Annulation".

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "QuestionGame.h"

using questiontest::QuestionGame;

namespace {

// Drives the setup dialog through real clicks and, after each answer, compares the prompt, the
// clickable groups, the buttons and the card fixed. The check helpers build on one another:
// checkAskingSex describes the opening state through checkStep, which calls checkEnabled. One test
// walks a table of complete answer sets up to validation; the others cover slot numbers, clicks on
// disabled groups, and leaving then reopening. Answers must be given in the order sex, type,
// status, because only one group is enabled at a time.
const QString kPromptSex = QStringLiteral("Cliquez sur Masculin ou Féminin...");
const QString kPromptQuestion =
    QStringLiteral("Cliquez sur le type de problème afférent à votre question.");
const QString kPromptMarital = QStringLiteral("Cliquez sur votre situation maritale.");
const QString kPromptComplete = QStringLiteral("Cliquez sur le boutton de validation ou annulez.");

const QStringList kSexes{QStringLiteral("Masculin"), QStringLiteral("Féminin")};
const QStringList kTypes{
    QStringLiteral("Le Travail"),  QStringLiteral("L'Amour"),
    QStringLiteral("La Santé"),    QStringLiteral("Un Voyage"),
    QStringLiteral("Un procès"),   QStringLiteral("La Maison"),
    QStringLiteral("Les enfants"), QStringLiteral("Relation avec un(e) autre")};
// Indexed like kTypes, so type 2, "La Santé", gives "05". There are seven cards for eight types:
// type 7 takes the other sex's card and must not be looked up here.
const QStringList kTypeCards{"08", "10", "05", "07", "25", "03", "04"};
const QStringList kStatuses{QStringLiteral("Célibataire"), QStringLiteral("Marié")};

// Which of the three option arrays can be clicked.
struct Enabled {
  // The sex answers are the Option2 buttons, the types Option1 and the statuses Option3, so the
  // control numbers do not follow the order of asking.
  bool sex, type, status;
};

void checkEnabled(const QuestionGame& game, Enabled expected) {
  for (int i = 0; i < 2; ++i) {
    QCOMPARE(game.option("Option2", i)->isEnabled(), expected.sex);
    QCOMPARE(game.option("Option3", i)->isEnabled(), expected.status);
  }
  for (int i = 0; i < 8; ++i) QCOMPARE(game.option("Option1", i)->isEnabled(), expected.type);
}

void checkStep(const QuestionGame& game, Enabled enabled, const QString& prompt, bool buttons) {
  checkEnabled(game, enabled);
  QCOMPARE(game.prompt(), prompt);
  QCOMPARE(game.setupControl(QStringLiteral("Command1"))->isVisible(), buttons);
  QCOMPARE(game.setupControl(QStringLiteral("Command2"))->isVisible(), buttons);
  // focusWidget() on the dialog gives the child that last took focus within it, so this holds even
  // when the window is not the active one.
  QCOMPARE(game.setup()->focusWidget(), game.setupControl<QLineEdit>(QStringLiteral("Text1")));
}

void checkAskingSex(const QuestionGame& game) {
  QVERIFY(game.setup()->isVisible());
  QVERIFY(!game.quest->isVisible());
  checkStep(game, {true, false, false}, kPromptSex, false);
  for (int i = 0; i < 2; ++i) QVERIFY(!game.option("Option2", i)->isChecked());
}

// The picture of upper position p shows `card`.
void checkPicture(const QuestionGame& game, int p, const QString& card) {
  // toInt() drops the leading zero: card "08" is expected as "Lame 8".
  QCOMPARE(game.image(p)->accessibleName(), QStringLiteral("Lame %1").arg(card.toInt()));
}

}  // namespace

class QuestionSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  void answersFixTheUpperCards_data();
  void answersFixTheUpperCards();
  void cardOrderDeckGivesSlotsEqualToCards();
  void disabledGroupsIgnoreClicks();
  void annulationLeavesAndANewSetupStartsAfresh();
};

void QuestionSetupTest::answersFixTheUpperCards_data() {
  QTest::addColumn<int>("sex");
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("status");  // -1: not asked
  QTest::addColumn<QStringList>("cards");

  for (int sex = 0; sex < 2; ++sex) {
    const QString own = sex == 0 ? "01" : "02";
    const QString other = sex == 0 ? "02" : "01";
    for (int type = 0; type < 7; ++type) {
      for (int status = 0; status < 2; ++status) {
        // Each sex gives 14 rows here and one below, 30 in all. For example Féminin, Un procès,
        // Marié expects "02", "25", "01"; with Célibataire the third card is empty.
        QTest::addRow("%s, %s, %s", qPrintable(kSexes[sex]), qPrintable(kTypes[type]),
                      qPrintable(kStatuses[status]))
            << sex << type << status
            << QStringList{own, kTypeCards[type], status == 1 ? other : QString()};
      }
    }
    // A relation puts the other sex's card in position 2 and skips the marital question, so
    // position 3 stays empty.
    QTest::addRow("%s, %s", qPrintable(kSexes[sex]), qPrintable(kTypes[7]))
        << sex << 7 << -1 << QStringList{own, other, QString()};
  }
}

void QuestionSetupTest::answersFixTheUpperCards() {
  QFETCH(int, sex);
  QFETCH(int, type);
  QFETCH(int, status);
  QFETCH(QStringList, cards);

  QuestionGame game;
  // In the rows with no third card, this leftover makes the later check of position 3 prove that
  // the setup empties it.
  game.lancement.SetPosition(3, 7);  // left by an earlier game
  game.open();
  checkAskingSex(game);

  QuestionGame::click(game.option("Option2", sex));
  checkStep(game, {false, true, false}, kPromptQuestion, false);
  QVERIFY(game.option("Option2", sex)->isChecked());
  // The card is already in place after the click, well before validation.
  QCOMPARE(QString::fromStdString(game.card(1)), cards[0]);
  checkPicture(game, 1, cards[0]);

  QuestionGame::click(game.option("Option1", type));
  QCOMPARE(QString::fromStdString(game.card(2)), cards[1]);
  checkPicture(game, 2, cards[1]);
  if (status < 0) {
    checkStep(game, {false, false, false}, kPromptComplete, true);
  } else {
    checkStep(game, {false, false, true}, kPromptMarital, false);
    QuestionGame::click(game.option("Option3", status));
    checkStep(game, {false, false, false}, kPromptComplete, true);
    // Option2 and Option3 are one exclusive group.
    QVERIFY(game.option("Option3", status)->isChecked());
    QVERIFY(!game.option("Option2", sex)->isChecked());
  }
  QCOMPARE(QString::fromStdString(game.card(3)), cards[2]);
  if (!cards[2].isEmpty()) checkPicture(game, 3, cards[2]);

  game.validate();
  QuestionGame::settle();
  QVERIFY(!game.setup());
  QVERIFY(game.quest->isVisible());
  QVERIFY(game.quest->windowState() & Qt::WindowMaximized);
  // Positions count from 1 and the list from 0. A position left empty must keep its picture
  // hidden.
  for (int p = 1; p <= 3; ++p) QCOMPARE(game.image(p)->isVisible(), !cards[p - 1].isEmpty());
  for (int k = 4; k <= 15; ++k) QVERIFY(!game.image(k)->isVisible());
  QVERIFY(!game.windows.readingWindow().isVisible());
  QCOMPARE(game.returns, 0);
}

void QuestionSetupTest::cardOrderDeckGivesSlotsEqualToCards() {
  QuestionGame game(1);
  game.open();
  // With this deck the slot numbers can be read as cards: "01" is slot 1, "05" slot 5 and "02"
  // slot 2.
  game.answer(0, 2, 1);  // Masculin, La Santé, Marié
  QCOMPARE(game.lancement.SlotAt(1), 1);
  QCOMPARE(game.lancement.SlotAt(2), 5);
  QCOMPARE(game.lancement.SlotAt(3), 2);
}

void QuestionSetupTest::disabledGroupsIgnoreClicks() {
  QuestionGame game;
  game.open();
  QuestionGame::click(game.option("Option1", 3));
  QuestionGame::click(game.option("Option3", 1));
  checkAskingSex(game);
  // Slot 0 means that no card was placed, so the early clicks left no trace.
  QCOMPARE(game.lancement.SlotAt(2), 0);
  QCOMPARE(game.lancement.SlotAt(3), 0);

  QuestionGame::click(game.option("Option2", 1));  // Féminin
  // A group closes once answered, so a second click cannot change the sex.
  QuestionGame::click(game.option("Option2", 0));
  QuestionGame::click(game.option("Option3", 1));
  checkStep(game, {false, true, false}, kPromptQuestion, false);
  QVERIFY(game.option("Option2", 1)->isChecked());
  QCOMPARE(game.card(1), "02");

  QuestionGame::click(game.option("Option1", 4));  // Un procès
  // Had this click counted, position 2 would hold "01", the other sex's card, instead of "25".
  QuestionGame::click(game.option("Option1", 7));
  QuestionGame::click(game.option("Option2", 0));
  checkStep(game, {false, false, true}, kPromptMarital, false);
  QCOMPARE(game.card(1), "02");
  QCOMPARE(game.card(2), "25");

  QuestionGame::click(game.option("Option3", 0));  // Célibataire
  // Marié would have put "01" in position 3, which must stay empty for Célibataire.
  QuestionGame::click(game.option("Option3", 1));
  QuestionGame::click(game.option("Option1", 0));
  checkStep(game, {false, false, false}, kPromptComplete, true);
  QCOMPARE(game.card(2), "25");
  QCOMPARE(game.card(3), "");
}

void QuestionSetupTest::annulationLeavesAndANewSetupStartsAfresh() {
  QuestionGame game;
  game.open();
  // All three answers are needed first, as Command2 is hidden until the setup is complete.
  game.answer(1, 1, 1);
  QuestionGame::click(game.setupControl(QStringLiteral("Command2")));
  QuestionGame::settle();
  QVERIFY(!game.quest);
  QVERIFY(!game.windows.isReadingWindowLoaded());
  QCOMPARE(game.returns, 1);

  game.open();
  checkAskingSex(game);
  // checkAskingSex looks only at the checked state of Option2, so the other two groups are checked
  // here.
  for (int i = 0; i < 8; ++i) QVERIFY(!game.option("Option1", i)->isChecked());
  for (int i = 0; i < 2; ++i) QVERIFY(!game.option("Option3", i)->isChecked());
}

QTEST_MAIN(QuestionSetupTest)
#include "QuestionSetupTest.moc"
