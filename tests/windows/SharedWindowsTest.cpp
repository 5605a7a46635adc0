// The reading window and the enlarged card that the games share, and the reading they save.

#include <QApplication>
#include <QTest>
#include <memory>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "engine/Lancement.h"
#include "windows/SharedWindows.h"

using testsupport::processDeferredDeletes;
using windows::SharedWindows;

// Exercises the reading window and the enlarged card through Qt Test, against an engine whose deck
// and pictures are built afresh for every test. Tests put a deck slot at a position with
// SetPosition, call ShowEnlargedCard, then check the picture, the visibility and which window is
// active. Others follow the reading window through loading, unloading and reloading, or check
// which text is exported as the reading. Slots ending in _data supply the rows for the slot of the
// same name without that suffix.
class SharedWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchDirectory> scratch_;
  // Declared before windows_, which is built from it, so default destruction in reverse order also
  // takes the windows first.
  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<SharedWindows> windows_;

  // Used on first load and again after an unload, so a caption, text or size left over from an
  // earlier window fails here.
  void checkReadingWindowDesign(windows::frmAide& window) {
    QCOMPARE(window.windowTitle(), QStringLiteral("Aide"));
    QCOMPARE(window.Text1()->toPlainText(), QStringLiteral("Aides pour le Jeu Valpernoise."));
    QCOMPARE(window.size(), QSize(320, 574));
  }

 private slots:
  // Qt Test runs this before each data row too, so no row inherits windows or positions from the
  // one before.
  void init() {
    scratch_ = std::make_unique<testsupport::ScratchDirectory>();
    testsupport::writeCardPictures(scratch_->path(), 1, engine::kCardCount);
    lancement_ = std::make_unique<engine::Lancement>(testsupport::sequence({0.5f}));
    // Passing 1 keeps the deck in order, so slot 8 holds card 8 and tests can use one number for
    // both. showEnlargedCard passes 0 to get a shuffled deck.
    lancement_->BuildDeck(1);
    windows_ = std::make_unique<SharedWindows>(*lancement_);
  }

  void cleanup() {
    testsupport::printSeedIfFailed();
    // The windows go before the engine they were built from, and deletions still queued run while
    // that engine exists.
    windows_.reset();
    processDeferredDeletes();
    lancement_.reset();
    scratch_.reset();
  }

  void readingWindowLoadsHiddenWithItsDesign() {
    QVERIFY(!windows_->isReadingWindowLoaded());
    // Asking for the window is what loads it, so the check before this uses isReadingWindowLoaded,
    // which leaves it unloaded.
    windows::frmAide& window = windows_->readingWindow();
    QVERIFY(windows_->isReadingWindowLoaded());
    QVERIFY(!window.isVisible());
    checkReadingWindowDesign(window);
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.windowType(), Qt::Tool);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    // The two hints are combined, so either one being set fails the check.
    QVERIFY(
        !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QPlainTextEdit* text1 = window.Text1();
    QCOMPARE(text1->objectName(), QStringLiteral("Text1"));
    QCOMPARE(text1->geometry(), QRect(3, 3, 313, 568));
    QCOMPARE(text1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(text1->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The player can type in the box, which is why readingAsExported has to tell typed words from
    // the game's text.
    QVERIFY(!text1->isReadOnly());
  }

  void readingWindowKeepsWhatIsSetUntilUnloaded_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("unloaded by a game") << false;
    QTest::newRow("closed with its close box") << true;
  }
  void readingWindowKeepsWhatIsSetUntilUnloaded() {
    QFETCH(bool, byCloseBox);
    windows::frmAide& window = windows_->readingWindow();
    window.setWindowTitle(QStringLiteral("Explication des Lames"));
    window.setReading("\r\nLame 01 \r\nSens 01 ");
    window.resize(640, 512);
    windows_->showReadingWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(&windows_->readingWindow(), &window);
    // The box gives back each CR LF as a single newline, while the leading blank line and the
    // trailing spaces survive.
    QCOMPARE(window.Text1()->toPlainText(), QStringLiteral("\nLame 01 \nSens 01 "));

    if (byCloseBox) {
      QVERIFY(window.close());
    } else {
      windows_->unloadReadingWindow();
    }
    // Checked before the deferred deletes run: the window must count as unloaded at once, even if
    // its object is still waiting to be destroyed.
    QVERIFY(!windows_->isReadingWindowLoaded());
    // From here on the reference window may dangle. Freshness is judged by the design, since a new
    // window could reuse the old address.
    processDeferredDeletes();
    windows::frmAide& fresh = windows_->readingWindow();
    QVERIFY(!fresh.isVisible());
    checkReadingWindowDesign(fresh);
  }

  // Saved, printed and copied: the game's last text under the caption the game gave it, not
  // what the window shows (a complement's caption over the synthesis, words the player typed);
  // the window's own caption and text before a game has shown any, or outside any game.
  void readingAsExported_data() {
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<QStringList>("noted");  // caption, text, caption, text...
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QStringList synthesis{"La Dominante de votre question.", "\r\nLame 01 ",
                                "La Synthèse récapitulative.", "Première Lame\r\nLame 01 "};
    QTest::newRow("outside any game") << false << QStringList{} << "Complément de la troisième Lame"
                                      << "Un mot tapé.";
    QTest::newRow("no text shown yet") << true << QStringList{} << "Complément de la troisième Lame"
                                       << "Un mot tapé.";
    QTest::newRow("the game's last text") << true << synthesis << "La Synthèse récapitulative."
                                          << "Première Lame\r\nLame 01 ";
  }
  void readingAsExported() {
    QFETCH(bool, inGame);
    QFETCH(QStringList, noted);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    if (inGame) lancement_->BeginGame(engine::GameKind::Cross);
    // Walks the list in pairs: four entries give i = 0 and 2, so the synthesis is noted last. The
    // i + 1 bound also covers an empty list.
    for (qsizetype i = 0; i + 1 < noted.size(); i += 2) {
      lancement_->NoteShown(noted[i].toStdString(), noted[i + 1].toStdString());
    }
    windows::frmAide& window = windows_->readingWindow();
    // Differs from everything noted, so the in-game row with texts fails if the window's content
    // is exported instead.
    window.setWindowTitle(QStringLiteral("Complément de la troisième Lame"));
    window.Text1()->setPlainText(QStringLiteral("Un mot tapé."));

    const windows::Reading reading = windows_->shownReading();
    QCOMPARE(reading.game.has_value(), inGame);
    // A failed QCOMPARE returns from the test, so when inGame is true the optional is known to
    // hold a value here.
    if (inGame) QCOMPARE(*reading.game, *lancement_->CurrentGame());
    // Exactly one text is expected, even when two were noted.
    const std::vector<engine::ShownText> texts{{caption.toStdString(), text.toStdString()}};
    QCOMPARE(reading.texts, texts);
  }

  void enlargedCardWindowDesign() {
    lancement_->SetPosition(1, 1);
    windows_->ShowEnlargedCard(1);
    windows::frmCarte* window = windows_->enlargedCardWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmCarte"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Cliquez sur le Dessin pour revenir au tirage"));
    QCOMPARE(window->size(), QSize(221, 372));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->windowFlags() & Qt::WindowTitleHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window->Image1()->objectName(), QStringLiteral("Image1"));
    // With the 203 by 352 placeholder, this leaves 9 pixels on the right and 11 below in a window
    // of 221 by 372.
    QCOMPARE(window->Image1()->pos(), QPoint(9, 9));
  }

  void showEnlargedCard_data() {
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    QTest::newRow("first position") << false << 1 << 12;
    QTest::newRow("last position") << false << 16 << 7;
    QTest::newRow("a complement's position") << false << 9 << 3;
    QTest::newRow("shuffled deck") << true << 4 << 2;
  }
  void showEnlargedCard() {
    QFETCH(bool, shuffled);
    QFETCH(int, position);
    QFETCH(int, slot);
    // A separate engine, because init() leaves lancement_ with an ordered deck. It must outlive
    // the local windows, so it is declared first.
    engine::Lancement shuffledRun(testsupport::sequence(testsupport::everyCardOnce()));
    engine::Lancement& lancement = shuffled ? shuffledRun : *lancement_;
    shuffledRun.BuildDeck(0);
    SharedWindows windows(lancement);
    lancement.SetPosition(position, slot);
    const int card = testsupport::cardAt(lancement, position);
    // Guards the premise: if card and slot were equal in the shuffled row, a picture wrongly
    // chosen by slot would go unnoticed.
    QVERIFY(shuffled ? card != slot : card == slot);

    windows.ShowEnlargedCard(position);
    windows::frmCarte* enlarged = windows.enlargedCardWindow();
    QVERIFY(enlarged && enlarged->isVisible());
    windows::PictureBox* image1 = enlarged->Image1();
    QCOMPARE(testsupport::cardOfPicture(image1->picture()), card);
    QCOMPARE(image1->size(), image1->picture().size());
    QCOMPARE(image1->accessibleName(), QStringLiteral("Lame %1").arg(card));
    QVERIFY(windows.isReadingWindowLoaded());
    QVERIFY(windows.readingWindow().isVisible());
    // Activation arrives through the event loop, so this retries. The reading window is shown as
    // well, but the card must end up in front.
    QTRY_COMPARE(QApplication::activeWindow(), enlarged);
  }

  void secondCardReplacesTheFirst() {
    lancement_->SetPosition(1, 4);
    lancement_->SetPosition(2, 11);
    windows_->ShowEnlargedCard(1);
    windows_->ShowEnlargedCard(2);
    windows::frmCarte* enlarged = windows_->enlargedCardWindow();
    QCOMPARE(testsupport::cardOfPicture(enlarged->Image1()->picture()), 11);
    QVERIFY(windows_->readingWindow().isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), enlarged);
  }

  void clickOnTheCardPutsItAway() {
    lancement_->SetPosition(5, 8);
    windows_->ShowEnlargedCard(5);
    windows::frmCarte* enlarged = windows_->enlargedCardWindow();

    // The green margin is not the picture.
    QTest::mouseClick(enlarged, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(enlarged->isVisible());

    // The point is relative to Image1, not to the window.
    QTest::mouseClick(enlarged->Image1(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!enlarged->isVisible());
    // The click hides the window without destroying it, so the pointer stays usable and the next
    // card appears in the same window.
    QCOMPARE(windows_->enlargedCardWindow(), enlarged);
    QCOMPARE(testsupport::cardOfPicture(enlarged->Image1()->picture()), 8);
    QVERIFY(windows_->readingWindow().isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &windows_->readingWindow());

    lancement_->SetPosition(6, 9);
    windows_->ShowEnlargedCard(6);
    QVERIFY(enlarged->isVisible());
    QCOMPARE(testsupport::cardOfPicture(enlarged->Image1()->picture()), 9);
  }

  void clickAfterTheGameUnloadedTheReadingWindow() {
    lancement_->SetPosition(1, 2);
    windows_->ShowEnlargedCard(1);
    windows_->readingWindow().setWindowTitle(QStringLiteral("La Dominante de votre question."));
    windows_->unloadReadingWindow();

    QTest::mouseClick(windows_->enlargedCardWindow()->Image1(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(windows_->readingWindow().isVisible());
    // The click loaded a new reading window, so the caption set before the unload is gone.
    checkReadingWindowDesign(windows_->readingWindow());
  }

  void positionWithoutCardDoesNothing_data() {
    QTest::addColumn<bool>("cardShownBefore");
    QTest::newRow("first call of the run") << false;
    QTest::newRow("after a card was put away") << true;
  }
  void positionWithoutCardDoesNothing() {
    QFETCH(bool, cardShownBefore);
    if (cardShownBefore) {
      lancement_->SetPosition(1, 6);
      windows_->ShowEnlargedCard(1);
      // Without a point, mouseClick hits the centre of the widget.
      QTest::mouseClick(windows_->enlargedCardWindow()->Image1(), Qt::LeftButton);
      // Showing a card loads the reading window, so it is unloaded here. Otherwise the check below
      // could not tell whether the call for position 7 loaded it.
      windows_->unloadReadingWindow();
    }
    // Slot 0 means the position holds no card.
    lancement_->SetPosition(7, 0);
    windows_->ShowEnlargedCard(7);
    QVERIFY(!windows_->isReadingWindowLoaded());
    windows::frmCarte* enlarged = windows_->enlargedCardWindow();
    // The pointer is null until a first card has been shown, then stays set while the window is
    // hidden.
    QCOMPARE(enlarged != nullptr, cardShownBefore);
    if (enlarged) {
      QVERIFY(!enlarged->isVisible());
      QCOMPARE(testsupport::cardOfPicture(enlarged->Image1()->picture()), 6);
    }
  }

  void missingPictureShowsThePlaceholder() {
    // The relative name resolves against the working directory, so this relies on the scratch
    // directory being the current one.
    std::filesystem::remove("kvr25.jpg");
    lancement_->SetPosition(3, 25);
    // Created before the card is shown, so that it is there to record the unreadable picture.
    const testsupport::ProblemLog problems(*lancement_);
    windows_->ShowEnlargedCard(3);
    QCOMPARE(problems.unreadablePictures(), std::vector<std::string>{"kvr25.jpg"});
    windows::PictureBox* image1 = windows_->enlargedCardWindow()->Image1();
    QVERIFY(windows_->enlargedCardWindow()->isVisible());
    QCOMPARE(image1->picture().size(), QSize(203, 352));
    QCOMPARE(image1->size(), QSize(203, 352));
    // The name still gives the real card number, although the picture is only the placeholder.
    QCOMPARE(image1->accessibleName(), QStringLiteral("Lame 25"));
  }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file, not
// a header.
QTEST_MAIN(SharedWindowsTest)
#include "SharedWindowsTest.moc"
