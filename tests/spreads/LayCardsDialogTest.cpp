// "Poser mes lames": cards laid by click and by keyboard, refused when laid or on the table, taken
// back, validated only once every position is filled, and nothing laid when cancelled.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "CardFiles.h"
#include "Fixtures.h"
#include "LayingAnswers.h"
#include "QtTestSupport.h"
#include "engine/Lancement.h"
#include "engine/Laying.h"
#include "spreads/LayCardsDialog.h"
#include "windows/PictureBox.h"

using engine::GameKind;
using spreads::LayCardsDialog;

namespace {

QPushButton* buttonNamed(QWidget* dialog, const QString& text) {
  for (auto* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  qFatal("no button %s", qPrintable(text));
}

// Lays `cards` with the mouse, or with the keyboard alone: the arrow keys from the focused card
// to the card, then Enter.
void lay(LayCardsDialog& dialog, const std::vector<int>& cards, bool keyboard) {
  for (int card : cards) {
    if (!keyboard) {
      QTest::mouseClick(dialog.cardButton(card), Qt::LeftButton);
      continue;
    }
    // The focus stays on a card until every position is filled.
    const auto focusedCard = [] {
      return QApplication::focusWidget()->objectName().mid(4).toInt();
    };
    QVERIFY(focusedCard() != 0);
    // Rows by Up and Down, nine cards to a row, then along the row; no card passed is laid.
    for (int keys = 0; focusedCard() != card && keys < 20; ++keys) {
      const int at = focusedCard();
      const bool sameRow = (card - 1) / 9 == (at - 1) / 9;
      QTest::keyClick(QApplication::focusWidget(), sameRow
                                                       ? (card > at ? Qt::Key_Right : Qt::Key_Left)
                                                       : (card > at ? Qt::Key_Down : Qt::Key_Up));
    }
    QCOMPARE(focusedCard(), card);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
}

}  // namespace

class LayCardsDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchDirectory> scratch_;
  std::unique_ptr<engine::Lancement> lancement_;

 private slots:
  void init() {
    scratch_ = std::make_unique<testsupport::ScratchDirectory>();
    testsupport::writeCardPictures(scratch_->path(), 1, engine::kCardCount);
    testsupport::writeKnowledgeBase("kvr.dir", {{"10700000000", {"Le Voyage — départ."}}});
    lancement_ =
        std::make_unique<engine::Lancement>(testsupport::sequence(testsupport::everyCardOnce()));
    lancement_->BuildDeck(0);  // shuffled, as a game deals it
    lancement_->BeginGame(GameKind::Cross);
  }
  void cleanup() {
    lancement_.reset();
    testsupport::processDeferredDeletes();
    scratch_.reset();
  }

  void cardsAreNamedAsTheSpreadsNameThem() {
    LayCardsDialog dialog(*lancement_, GameKind::Cross,
                          engine::Laying(engine::cardsToLay(GameKind::Cross)));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Poser mes lames"));
    QCOMPARE(dialog.cardButton(7)->accessibleName(), QStringLiteral("Lame 7 : Le Voyage"));
    QCOMPARE(dialog.cardButton(12)->accessibleName(), QStringLiteral("Lame 12"));
    // Each card shows its own picture, whatever deck slot holds it.
    QCOMPARE(testsupport::cardOfPicture(dialog.cardButton(12)->icon().pixmap(QSize(112, 352))), 12);
    QStringList places;
    for (auto* place : dialog.findChildren<windows::PictureBox*>()) {
      places << place->accessibleDescription();
    }
    QCOMPARE(places, (QStringList{"Première lame", "Deuxième lame", "Troisième lame",
                                  "Quatrième lame", "Cinquième lame"}));
  }

  void laying_data() {
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("by mouse") << false;
    QTest::newRow("by keyboard alone") << true;
  }
  void laying() {
    QFETCH(bool, keyboard);
    // The Question game's drawn cards, its upper cards 1 and 14 on the table.
    LayCardsDialog dialog(*lancement_, GameKind::Question,
                          engine::Laying(engine::cardsToLay(GameKind::Question), {1, 14}));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QPushButton* accept = buttonNamed(&dialog, QStringLiteral("Valider"));
    QVERIFY(!dialog.cardButton(1)->isEnabled());
    QVERIFY(!dialog.cardButton(14)->isEnabled());

    const std::vector<int> cards{20, 7, 27, 2, 13};
    for (std::size_t i = 0; i < cards.size(); ++i) {
      QVERIFY(!accept->isEnabled());
      lay(dialog, {cards[i]}, keyboard);
      QVERIFY(!dialog.cardButton(cards[i])->isEnabled());
    }
    QCOMPARE(dialog.laying().cards(), cards);
    QVERIFY(accept->isEnabled());
    const auto places = dialog.findChildren<windows::PictureBox*>();
    QCOMPARE(places.first()->accessibleName(), QStringLiteral("Lame 20"));
    QCOMPARE(places.at(1)->accessibleName(), QStringLiteral("Lame 7 : Le Voyage"));
    if (keyboard) {
      QCOMPARE(QApplication::focusWidget(), accept);  // Enter now validates
      QTest::keyClick(accept, Qt::Key_Return);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
  }

  // A card laid, or on the table, stays where it is: clicking it again lays nothing.
  void refusingACardLaidTwice_data() {
    QTest::addColumn<int>("card");
    QTest::newRow("laid already") << 9;
    QTest::newRow("on the table") << 4;
  }
  void refusingACardLaidTwice() {
    QFETCH(int, card);
    LayCardsDialog dialog(*lancement_, GameKind::Cross, engine::Laying({6, 7}, {4}));
    dialog.show();
    lay(dialog, {9}, false);
    QTest::mouseClick(dialog.cardButton(card), Qt::LeftButton);
    dialog.cardButton(card)->click();
    QCOMPARE(dialog.laying().cards(), std::vector<int>{9});
  }

  void effacerTakesTheLastCardBack() {
    LayCardsDialog dialog(*lancement_, GameKind::Cross,
                          engine::Laying(engine::cardsToLay(GameKind::Cross)));
    dialog.show();
    QPushButton* clear = buttonNamed(&dialog, QStringLiteral("Effacer"));
    QVERIFY(!clear->isEnabled());
    lay(dialog, {3, 17, 25, 8, 11}, false);
    QVERIFY(buttonNamed(&dialog, QStringLiteral("Valider"))->isEnabled());
    clear->click();
    clear->click();
    QCOMPARE(dialog.laying().cards(), (std::vector<int>{3, 17, 25}));
    QVERIFY(dialog.cardButton(8)->isEnabled());
    QVERIFY(dialog.cardButton(11)->isEnabled());
    QVERIFY(!buttonNamed(&dialog, QStringLiteral("Valider"))->isEnabled());
    const auto places = dialog.findChildren<windows::PictureBox*>();
    QCOMPARE(places.at(3)->accessibleName(), QStringLiteral("Lame face cachée"));
    lay(dialog, {11, 8}, false);  // laid again, now the other way round
    QCOMPARE(dialog.laying().cards(), (std::vector<int>{3, 17, 25, 11, 8}));
  }

  // The dialog as a game opens it: validated, the run holds the cards and draws no more; cancelled
  // or put away, nothing is laid and the run draws at random as before.
  void validatedOrCancelled_data() {
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("laid");
    QTest::newRow("Valider") << QStringLiteral("Valider") << true;
    QTest::newRow("Annuler") << QStringLiteral("Annuler") << false;
    QTest::newRow("Escape") << QString() << false;
  }
  void validatedOrCancelled() {
    QFETCH(QString, close);
    QFETCH(bool, laid);
    if (close.isEmpty()) {
      QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<LayCardsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        lay(*dialog, {5, 6, 22, 24, 1}, false);
        QTest::keyClick(dialog, Qt::Key_Escape);
      });
    } else {
      testsupport::answerLaying({5, 6, 22, 24, 1}, close);
    }
    const bool answered = spreads::layOwnCards(*lancement_, GameKind::Cross,
                                               engine::cardsToLay(GameKind::Cross), {}, nullptr);
    QCOMPARE(answered, laid);
    QCOMPARE(lancement_->CurrentGame()->laid, laid);
    QCOMPARE(testsupport::drawsAtRandom(*lancement_), !laid);
    const std::vector<int> expected = laid ? std::vector<int>{5, 6, 22, 24, 1} : std::vector<int>{};
    QCOMPARE(lancement_->CardsAt(engine::cardsToLay(GameKind::Cross)), expected);
  }
};

QTEST_MAIN(LayCardsDialogTest)
#include "LayCardsDialogTest.moc"
