// The card viewer, driven through its buttons.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "engine/Lancement.h"
#include "menus/MenuBar.h"
#include "viewer/frmdefil.h"

using viewer::frmdefil;

namespace {

// Pads with a zero to two places in base ten: 7 gives "07", 27 stays "27".
QString twoDigits(int card) {
  return QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
}

// The viewer's text for a card of the fixture knowledge base: heading, sections 0 and 1 on its
// line, section 2 on the next.
QString meaningOf(int card) {
  // arg puts the number in at each %1, so card 7 reads "Lame 07 Sens 07", then "Conseil 07" on the
  // next line. The spaces before the line breaks are part of the expected text.
  const QString n = twoDigits(card);
  return QStringLiteral("Sens général de la lame : Lame %1 Sens %1 \nConseil %1 \n").arg(n);
}

using testsupport::processDeferredDeletes;

}  // namespace

class ViewerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchDirectory> scratch_;
  // Lives in a folder inside the scratch directory, so it is made after it and released before it.
  std::unique_ptr<testsupport::ReadingFolder> readings_;
  std::unique_ptr<engine::Lancement> lancement_;
  // Does not own the window. It turns null once the window is destroyed, which lets cleanup delete
  // it after a test that closed it already.
  QPointer<frmdefil> screen_;
  // Counts how often the viewer called the function it was given to run on return; init sets it
  // back to zero for each test.
  int returns_ = 0;

  // Finds a child by type and object name. A missing control aborts the whole run through qFatal,
  // so callers can use the result without a null check.
  template <typename T>
  T* control(const char* name) {
    T* found = screen_->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  windows::PictureBox* image1() { return control<windows::PictureBox>("Image1"); }
  QPlainTextEdit* text1() { return control<QPlainTextEdit>("Text1"); }

  // Needs the engine made by init, which the viewer receives by dereference. A second call in one
  // test is meant for after the first window has gone, as screen_ holds one window at a time.
  void openViewer() {
    screen_ = new frmdefil(*lancement_, [this] { ++returns_; });
    screen_->Load();
  }

  // The viewer shows `card` in its picture and its text, and no reading file is left behind.
  void checkShows(int card) {
    // Compares the card number in four places: the viewer's own state, the picture shown, the
    // picture's accessible name and the text. A step that updates only some of them fails here.
    QCOMPARE(screen_->CurrentCard(), card);
    QCOMPARE(testsupport::cardOfPicture(image1()->picture()), card);
    QCOMPARE(image1()->accessibleName(), QStringLiteral("Lame %1").arg(card));
    QCOMPARE(text1()->toPlainText(), meaningOf(card));
    QVERIFY(!readings_->privateDirectory().empty());  // the meaning was read through it
    QCOMPARE(readings_->files(), std::size_t{0});
    QVERIFY(!std::filesystem::exists(scratch_->path() / "signif.txt"));
  }

  void click(const char* button) {
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
  }

 private slots:
  // The scratch directory comes first because the pictures and the reading folder take their paths
  // from it. The knowledge base is in place before a viewer opens.
  void init() {
    scratch_ = std::make_unique<testsupport::ScratchDirectory>();
    testsupport::writeKnowledgeBase("kvr.dir", testsupport::namedCardTexts());
    testsupport::writeCardPictures(scratch_->path(), 1, engine::kCardCount);
    readings_ = std::make_unique<testsupport::ReadingFolder>(scratch_->path() / "tmp");
    lancement_ = std::make_unique<engine::Lancement>(testsupport::sequence({0.5f}));
    returns_ = 0;
  }

  void cleanup() {
    testsupport::printSeedIfFailed();
    // Deleting a null pointer does nothing, so this also serves tests whose window has gone. The
    // window goes before the engine it was given, and deletions still pending are carried out
    // while the engine exists.
    delete screen_;
    processDeferredDeletes();
    lancement_.reset();
    readings_.reset();
    scratch_.reset();
  }

  void opensOnCardOne() {
    openViewer();
    QVERIFY(screen_->isVisible());
    QCOMPARE(screen_->windowTitle(), QStringLiteral("Les Lames une par une.."));
    checkShows(1);
    QCOMPARE(control<QLabel>("Label1")->text(),
             QStringLiteral("TorvenKale - Pellicorne - Tous droits réservés."));
    QCOMPARE(control<windows::PictureBox>("Image2")->accessibleName(),
             QStringLiteral("Lame face cachée"));
    QCOMPARE(screen_->focusWidget(), text1());
    // The window offers no close button in its frame; the tests leave it through Command2.
    QVERIFY(!(screen_->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(screen_->windowType(), Qt::Tool);
  }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Text1") << "Text1" << QRect(231, 18, 310, 385);
    QTest::newRow("Command3") << "Command3" << QRect(549, 381, 79, 22);
    QTest::newRow("Command1") << "Command1" << QRect(684, 381, 73, 22);
    QTest::newRow("Command2") << "Command2" << QRect(87, 387, 70, 22);
    QTest::newRow("Label1") << "Label1" << QRect(297, 405, 214, 16);
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    openViewer();
    QCOMPARE(menus::designArea(screen_)->size(), QSize(771, 429));
    QCOMPARE(screen_->findChild<QWidget*>(name)->geometry(), place);
    // The pictures keep their corner and take their picture's size inside a one-pixel border.
    QCOMPARE(image1()->pos(), QPoint(549, 18));
    QCOMPARE(image1()->size(), image1()->picture().size() + QSize(2, 2));
    QCOMPARE(control<windows::PictureBox>("Image2")->pos(), QPoint(18, 18));
  }

  void tabKeyFollowsTheTabOrder() {
    openViewer();
    // The focus starts in the text, so four Tab presses pass the three buttons and come back to
    // where they began.
    QWidget* order[] = {control<QPushButton>("Command1"), control<QPushButton>("Command2"),
                        control<QPushButton>("Command3"), text1()};
    QWidget* at = text1();
    for (QWidget* next : order) {
      QTest::keyClick(at, Qt::Key_Tab);
      QCOMPARE(screen_->focusWidget(), next);
      at = next;
    }
  }

  void paging_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("card");
    // The presses start from card 1, so reaching card 27 takes one step back and card 26 takes
    // two.
    QTest::newRow("Précédente on card 1") << QStringList{"Command3"} << 27;
    QTest::newRow("Suivante on card 27") << QStringList{"Command3", "Command1"} << 1;
    QTest::newRow("Précédente on card 2") << QStringList{"Command1", "Command3"} << 1;
    QTest::newRow("Suivante on card 26") << QStringList{"Command3", "Command3", "Command1"} << 27;
    QTest::newRow("Suivante twice") << QStringList{"Command1", "Command1"} << 3;
  }
  void paging() {
    QFETCH(QStringList, presses);
    QFETCH(int, card);
    openViewer();
    for (const QString& button : presses) click(qPrintable(button));
    checkShows(card);
  }

  void roundTheCircle_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("step");
    QTest::newRow("Suivante") << "Command1" << 1;
    QTest::newRow("Précédente") << "Command3" << -1;
  }
  void roundTheCircle() {
    QFETCH(QString, button);
    QFETCH(int, step);
    openViewer();
    std::set<int> seen;
    int expected = 1;
    for (int press = 1; press <= engine::kCardCount; ++press) {
      click(qPrintable(button));
      // Cards count from 1, so the step is taken on a count from 0. Going back from card 1 gives
      // (0 - 1 + 27) % 27 + 1 = 27, and going on from 27 gives (26 + 1 + 27) % 27 + 1 = 1. Adding
      // the card count first keeps the remainder from being negative.
      expected = (expected - 1 + step + engine::kCardCount) % engine::kCardCount + 1;
      checkShows(expected);
      seen.insert(screen_->CurrentCard());
    }
    // As many different cards as presses means that none was skipped or shown twice on the way
    // round.
    QCOMPARE(seen.size(), std::size_t(engine::kCardCount));
    QCOMPARE(screen_->CurrentCard(), 1);
  }

  void typedTextIsGoneAtTheNextCard() {
    openViewer();
    QTest::keyClicks(text1(), QStringLiteral("mes notes"));
    QVERIFY(text1()->toPlainText().contains(QStringLiteral("mes notes")));
    click("Command1");
    checkShows(2);
  }

  void cardWithoutTextShowsTheHeadingOnly() {
    auto paragraphs = testsupport::namedCardTexts();
    // The second and third characters of a key hold the card number, so this drops the paragraphs
    // of card 2. The base is written again before the viewer opens.
    std::erase_if(paragraphs, [](const auto& p) { return p.key.substr(1, 2) == "02"; });
    testsupport::writeKnowledgeBase("kvr.dir", paragraphs);
    openViewer();
    click("Command1");
    QCOMPARE(text1()->toPlainText(), QStringLiteral("Sens général de la lame : \n"));
  }

  void deckInCardOrderAndDrawModeLeftAlone() {
    // Both are set before the viewer opens: afterwards each slot must hold the card of its own
    // number, while the engine must still draw at random.
    lancement_->BuildDeck(0);
    lancement_->SetDrawMode(0);
    openViewer();
    for (int slot = 1; slot <= engine::kCardCount; ++slot) {
      QCOMPARE(lancement_->FaceOf(slot).number, slot);
    }
    QVERIFY(testsupport::drawsAtRandom(*lancement_));
  }

  void cardBackStaysThroughout() {
    openViewer();
    auto* image2 = control<windows::PictureBox>("Image2");
    // The key belongs to the picture's contents in memory, so loading the same image again would
    // change it. Equal keys show that the card back was kept, not merely replaced by a like one.
    const qint64 back = image2->picture().cacheKey();
    click("Command1");
    click("Command3");
    click("Command3");
    QCOMPARE(image2->picture().cacheKey(), back);
    QCOMPARE(image2->accessibleName(), QStringLiteral("Lame face cachée"));
  }

  void missingPictureShowsThePlaceholder() {
    // Removed before the viewer opens, but card 1 is shown first, so the problem is only met at
    // the click. The log is made in between and must then hold this one file.
    std::filesystem::remove("kvr02.jpg");
    openViewer();
    const testsupport::ProblemLog problems(*lancement_);
    click("Command1");
    QCOMPARE(problems.unreadablePictures(), std::vector<std::string>{"kvr02.jpg"});
    QCOMPARE(image1()->picture().size(), QSize(203, 352));
    QCOMPARE(text1()->toPlainText(), meaningOf(2));
  }

  void retourClosesAndReopensOnCardOne() {
    openViewer();
    click("Command1");
    click("Command1");
    click("Command2");
    QCOMPARE(returns_, 1);
    QVERIFY(!screen_->isVisible());
    // The window is hidden at once but destroyed later, so the pointer turns null only after
    // pending deletions have run.
    processDeferredDeletes();
    QVERIFY(screen_.isNull());

    openViewer();
    // The first viewer was closed on card 3; the new one must not take up that place.
    checkShows(1);
  }
};

QTEST_MAIN(ViewerTest)
#include "ViewerTest.moc"
