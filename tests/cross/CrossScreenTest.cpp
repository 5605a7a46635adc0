// The Cross screen played through its buttons, over a small knowledge base whose texts name
// their card and card pictures written on the spot; its readings saved, printed and copied from
// the reading window.

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LayingAnswers.h"
#include "PlaceSides.h"
#include "QtTestSupport.h"
#include "ScriptedRankAsker.h"
#include "SpreadTable.h"
#include "cross/frmCroix.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "menus/MenuBar.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"
#include "windows/SpreadPicture.h"

namespace {

using testsupport::cardReading;
using testsupport::kCrLf;
using testsupport::meetings;
using testsupport::shown;
// Closes the reading of rank 5, card or complement, when no meeting paragraph fits the cards laid.
// Tests pass it through `meetings()`, as the screen's text has it, and append it to the card's own
// reading.
const std::string kNoMeetings = "Il n'y a pas de rencontres particulières.";

// One table to play the Cross on. The reverse deal draws the cross cards 01 to 05, and the
// complements 06 to 10 in the order asked.
class Table : public testsupport::SpreadTable<cross::frmCroix> {
 public:
  // With no `meetingTexts` the base holds no meeting at all, so the fifth reading of such a table
  // ends with `kNoMeetings`.
  explicit Table(const std::vector<testsupport::Paragraph>& meetingTexts = {})
      : SpreadTable(testsupport::reverseDeal(10), meetingTexts) {}

  // May be called again on the same table once the former screen has closed: the new screen works
  // over the same `lancement`, `windows` and `asker`, which is how a second visit is played. The
  // asker is in place before `Load()`, so a complement's question goes to the script.
  cross::frmCroix* open() {
    screen = new cross::frmCroix(lancement, windows, onReturn());
    screen->setRankAsker(&asker);
    screen->Load();
    return screen;
  }

  // Asks for the complements of `ranks`, one click each.
  void complement(std::initializer_list<int> ranks) {
    // The answer is scripted before the click because the click itself asks for the rank. One
    // answer per click is enough only while each rank is free; a taken rank is asked for again and
    // needs a second answer in the script.
    for (int rank : ranks) {
      asker.script({QString::number(rank)});
      click("Command3");
    }
  }
  // The visible ones among Command1 to Command4.
  QStringList visibleButtons() const {
    return visibleAmong({"Command1", "Command2", "Command3", "Command4"});
  }

  // Belongs to the table, not to a screen, so its `prompts` and `defaults` go on growing over
  // several visits and can be compared as one list.
  ScriptedRankAsker asker;
};

// Runs the reading window's action whose key is `key`.
void pressKey(windows::frmAide& window, QKeySequence::StandardKey key) {
  // Triggers the action directly instead of sending a key event, so the reading window needs
  // neither focus nor activation. When no action has the key, `QFAIL` marks the test failed but
  // leaves only this helper; the calling test goes on.
  for (QAction* action : window.actions()) {
    if (action->shortcut() == QKeySequence(key)) return action->trigger();
  }
  QFAIL("no action for the key");
}

// Saves the reading with the reading window's Ctrl+S, typing `path` into the save dialog.
void saveReading(windows::frmAide& window, const QString& path) {
  // Queued before the action is triggered: the save dialog is modal and holds `pressKey()` until
  // it closes, so only a timer run by the dialog's own event loop can fill it in.
  QTimer::singleShot(0, [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // "fileNameEdit" is the object name Qt's own file dialog gives its name field. If the field is
    // not found the dialog is rejected, as an open modal dialog would keep the test waiting.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return dialog->reject();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
  pressKey(window, QKeySequence::Save);
}

// Prints the reading with the reading window's Ctrl+P, to the PDF file `path` that the printer
// dialog offers.
void printReading(windows::frmAide& window, const QString& path) {
  // The same arrangement as in `saveReading()`: the timer is set first and fires inside the print
  // dialog's event loop.
  QTimer::singleShot(0, [path] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    // The index is -1 both when the printer list is absent and when it has no entry containing
    // "PDF"; either way the dialog is rejected and no file is written, which the later reading of
    // `path` reveals.
    const int toFile = printers ? printers->findText(QStringLiteral("PDF"), Qt::MatchContains) : -1;
    if (toFile < 0 || !file) return dialog->reject();
    // The printer is chosen before the path is typed, so that nothing the choice does to the file
    // field can replace the path.
    printers->setCurrentIndex(toFile);
    file->setText(path);
    dialog->accept();
  });
  pressKey(window, QKeySequence::Print);
}

// The text of the PDF file `path`, as poppler's pdftotext reads it.
QString pdfText(const QString& path) {
  // The last argument "-" sends the text to standard output. A tool that does not start, does not
  // finish in time or exits with an error gives an empty string. An empty string passes every
  // "does not contain" check, so a caller must also look for some text that has to be there.
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", path, "-"});
  if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The buttons on view while cards of the cross remain to be drawn, and those after the fifth draw.
// The names stand in the order `visibleButtons()` lists them, since the lists are compared element
// by element.
const QStringList kDrawing{"Command1"};
const QStringList kComplete{"Command2", "Command3", "Command4"};

}  // namespace

// The tests share no table: each one builds its own, so the deal, the asker's record and the
// reading window start afresh, and a test or data row can be run alone.
class CrossScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test function and, for the data-driven ones, after every row.
  void cleanup() { testsupport::printSeedIfFailed(); }

  void openingState();
  void draws_data();
  void draws();
  void fifthCardReadsTheMeetings();
  void synthesisTwiceShowsTheSameText();
  void retourClosesAndTheNextVisitStartsAfresh();
  void imagesShowTheirOwnPosition();
  void complement_data();
  void complement();
  void fiveComplementsInTheOrderAsked();
  void drawModeKeepsPositions();
  void laidCrossReadsAsTheFixedDeck();
  void layingCancelledDrawsAtRandom();
  void laidComplementCancelledLeavesTheRankFree();
  void synthesisAfterAComplementExportedUnderItsCaption();
  void spreadPictureLiesAsTheScreen_data();
  void spreadPictureLiesAsTheScreen();
};

// Checks the screen before any button is pressed, then draws one card to see where the reading
// window lands once it is shown.
void CrossScreenTest::openingState() {
  Table t;
  cross::frmCroix* screen = t.open();

  QVERIFY(screen->isVisible());
  QCOMPARE(screen->windowTitle(), QStringLiteral("La Croix."));
  // At 15 twips to the pixel, 7560 / 15 = 504 and 8610 / 15 = 574.
  QCOMPARE(menus::designArea(screen)->size(), QSize(504, 574));  // 7560 x 8610 twips
  QCOMPARE(screen->pos(), QPoint(0, 0));
  QVERIFY(screen->windowFlags().testFlag(Qt::Tool));
  QVERIFY(!screen->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QCOMPARE(screen->findChild<QPushButton*>("Command3")->font(), windows::defaultFont());
  QCOMPARE(t.visibleButtons(), kDrawing);
  QCOMPARE(t.label("Label1")->text(), QStringLiteral("TorvenKale, Pellicorne."));
  QCOMPARE(t.label("Label2")->text(),
           QStringLiteral("Pressez le bouton tirage pour savoir ce qui domine votre question."));
  // Places 1 to 5 start with a card's back, while 6 to 10 are visible but empty. An empty place is
  // therefore a widget that can be clicked, which `imagesShowTheirOwnPosition()` relies on.
  const QImage back = windows::cardBack(1).toImage();
  for (int k = 1; k <= 5; ++k) QCOMPARE(t.picture(k), back);
  for (int k = 6; k <= 10; ++k) {
    QVERIFY(t.image(k)->isVisible());
    QVERIFY(!t.image(k)->hasPicture());
  }
  QCOMPARE(t.lancement.FaceOf(1).number, 27);  // the deck was dealt

  // The reading window waits, hidden, with its left edge 50 twips over the Cross's right edge.
  QVERIFY(t.windows.isReadingWindowLoaded());
  QVERIFY(!t.readingShown());
  // 50 twips are 3 whole pixels, hence the `- 3`. The Cross stands at x = 0, so its frame's width
  // is also the x just past its right edge.
  QCOMPARE(t.windows.readingWindow().pos(), QPoint(screen->frameGeometry().width() - 3, 0));
  QCOMPARE(t.readingCaption(), QStringLiteral("Aide"));

  // Shown, framed as the Cross is, it lies clear of every card and button of the Cross.
  t.draw(1);
  const QRect reading = t.windows.readingWindow().frameGeometry();
  // `QRect::right()` is the last column inside the rectangle, so 1 is added to reach the edge
  // itself before the 3 pixels of overlap are taken off.
  QCOMPARE(reading.topLeft(), QPoint(screen->frameGeometry().right() + 1 - 3, 0));
  QCOMPARE(t.coveredBy(reading), QStringList());
}

// Each row describes the screen after `n` presses of "Tirage": the caption and the guidance are
// those left by the last press. The strings are compared character for character, accents and line
// breaks included.
void CrossScreenTest::draws_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("guidance");

  QTest::newRow("card 1") << 1 << "La Dominante de votre question."
                          << "La Première lame représente la Dominante de votre question.\n"
                             "Pressez le bouton tirage pour afficher vos espoirs, vos désirs et "
                             "vos craintes.";
  QTest::newRow("card 2") << 2 << "Désirs, Espoirs et craintes."
                          << "La Deuxième lame représente vos désirs, vos espoirs, vos craintes.\n"
                             "Pressez à nouveau le bouton tirage pour connaître travail à "
                             "accomplir, les efforts à fournir.";
  QTest::newRow("card 3") << 3 << "Les efforts à fournir, le travail à faire."
                          << "La Troisième carte vous dit ce que vous devez faire.\n"
                             "Pressez le bouton tirage pour connaître les événements liés à "
                             "votre question.";
  QTest::newRow("card 4") << 4 << "La voies de la providence."
                          << "La Quatrième lame vous décrits les événements passés ou proches en "
                             "relation avec la question.\n"
                             "Pressez le bouton tirage pour connaître l'avenir.";
  QTest::newRow("card 5") << 5 << "La Synthèse récapitulative."
                          << "La Cinquième lame donne les conséquences à venir.\n"
                             "Pressez le bouton synthèse pour obtenir le résumé, le bouton "
                             "complément pour affiner votre tirage ou le bouton retour pour "
                             "terminer.";
}

// Plays the first `n` draws and follows the synthesis at every step. The expected text is built
// with `cross::extendSynthesis()` itself, so this test shows that the screen feeds it properly;
// its exact wording is spelled out in `fifthCardReadsTheMeetings()`.
void CrossScreenTest::draws() {
  QFETCH(int, n);
  QFETCH(QString, caption);
  QFETCH(QString, guidance);

  Table t;
  t.open();
  std::string synthesis;
  std::string reading;
  for (int i = 1; i <= n; ++i) {
    t.click("Command1");
    // The reverse deal brings card i to position i, so the third draw must give "03". That is what
    // lets the rest of the test use `i` both as position and as card.
    QCOMPARE(testsupport::cardNumberAt(t.lancement, i), engine::twoDigitNumber(i));
    reading = cardReading(i) + (i == 5 ? meetings(kNoMeetings) : "");
    // The text so far goes back in with the new reading, so an error at one card would carry into
    // every later comparison; checking inside the loop shows the first card that differs.
    synthesis = cross::extendSynthesis(i, synthesis, reading);
    QCOMPARE(t.screen->state().SynthesisText, synthesis);
  }

  QCOMPARE(t.picture(n), t.cardFace(n));
  // For `n` = 5 the loop is empty, as no back is left.
  for (int k = n + 1; k <= 5; ++k) QCOMPARE(t.picture(k), windows::cardBack(1).toImage());
  QCOMPARE(t.readingCaption(), caption);
  QCOMPARE(t.readingText(), shown(reading));
  QVERIFY(t.readingShown());
  QCOMPARE(t.label("Label2")->text(), guidance);
  QCOMPARE(t.visibleButtons(), n < 5 ? kDrawing : kComplete);
  // The count returns to 0 with the fifth card: after three draws it is 3, after five it is 5 % 5
  // = 0.
  QCOMPARE(t.screen->state().DrawCount, n % 5);
}

void CrossScreenTest::fifthCardReadsTheMeetings() {
  // A meeting's key is a 9 followed by five two-digit card numbers, with 00 filling the unused
  // ones: 9 01 02 00 00 00 is the meeting of cards 01 and 02. The deal lays both pairs of this
  // table.
  Table t({{"90102000000", {"Rencontre 01 02"}}, {"90405000000", {"Rencontre 04 05"}}});
  t.open();
  t.draw(5);

  // Both meetings follow the fifth card's reading in one string, each closed by a space, the last
  // one included.
  const std::string fifth = cardReading(5) + meetings("Rencontre 01 02 Rencontre 04 05 ");
  QCOMPARE(t.readingText(), shown(fifth));
  // "Synthèse" takes the very place of "Tirage", which is hidden by then.
  QCOMPARE(t.button("Command4")->geometry().topLeft(), t.button("Command1")->geometry().topLeft());

  // Written out in full rather than computed, to pin the headings and the line breaks between
  // parts. Their number varies: one `kCrLf` after the first reading, two after the second, three
  // after the third, two after the fourth and one after the fifth.
  const std::string synthesis =
      "Première Lame, la Dominante de votre vie acuelle, " + kCrLf + cardReading(1) + kCrLf +
      "Deuxième Lame, vos désirs, vos espoirs et vos craintes. " + kCrLf + cardReading(2) + kCrLf +
      kCrLf + "La Troisième Lame, le travail à accomplir, les efforts à fournnir. " + kCrLf +
      cardReading(3) + kCrLf + kCrLf + kCrLf +
      "Quatrième Lame, les événements proches, passés ou à venir. " + kCrLf + cardReading(4) +
      kCrLf + kCrLf + "La cinquième Lame, ce qui doit arriver à plus ou moins long terme. " +
      kCrLf + fifth + kCrLf;
  QCOMPARE(t.screen->state().SynthesisText, synthesis);
}

void CrossScreenTest::synthesisTwiceShowsTheSameText() {
  Table t;
  t.open();
  t.draw(5);
  const QString synthesis = shown(t.screen->state().SynthesisText);

  // The window is hidden before each press, so `readingShown()` proves that this press brought it
  // back. The same text after the second press proves that the synthesis replaces the content and
  // is not added to it.
  for (int press = 0; press < 2; ++press) {
    t.windows.readingWindow().hide();
    t.click("Command4");
    QVERIFY(t.readingShown());
    QCOMPARE(t.readingText(), synthesis);
    QCOMPARE(t.readingCaption(), QStringLiteral("La Synthèse récapitulative."));
  }
  QCOMPARE(t.visibleButtons(), kComplete);
}

// A complement is taken on the first visit so that its count, its taken rank and its synthesis
// would show on the second one if anything were carried over.
void CrossScreenTest::retourClosesAndTheNextVisitStartsAfresh() {
  Table t;
  t.open();
  t.draw(5);
  t.complement({2});
  bool screenHidden = false;
  bool readingUnloaded = false;
  // Records what holds at the very moment the return is announced: by then the screen must be
  // hidden and the reading window unloaded. The lambda only stores flags, because a `QVERIFY`
  // inside it would leave the lambda and not the test.
  t.whenReturning = [&] {
    screenHidden = !t.screen || !t.screen->isVisible();
    readingUnloaded = !t.windows.isReadingWindowLoaded();
  };

  t.click("Command2");
  QCOMPARE(t.returns, 1);
  QVERIFY(screenHidden);
  QVERIFY(readingUnloaded);
  // The screen is still to be deleted when the click returns; its deletion waits in the event
  // queue, so it must be processed before `t.screen` becomes null.
  testsupport::processDeferredDeletes();
  QVERIFY(t.screen.isNull());

  t.open();
  // Refers to the state inside the new screen, so the checks after further clicks read current
  // values. It is valid only as long as that screen lives.
  const cross::CrossState& state = t.screen->state();
  QCOMPARE(state.ComplementCount, 0);
  // Six entries because ranks 1 to 5 are used directly as indices; entry 0 stands for no rank.
  QCOMPARE(state.ComplementTaken, (std::array<int, 6>{}));
  QVERIFY(state.SynthesisText.empty());
  QCOMPARE(t.readingCaption(), QStringLiteral("Aide"));

  t.click("Command1");
  // The card is looked up, not assumed to be 01, since this is the table's second deal.
  const int first = testsupport::cardAt(t.lancement, 1);
  QCOMPARE(t.picture(1), t.cardFace(first));
  QCOMPARE(state.SynthesisText,
           "Première Lame, la Dominante de votre vie acuelle, " + kCrLf + cardReading(first));
  // Four more draws complete the five, the first having been made above.
  t.draw(4);
  t.complement({2});  // free again, taken at once, and offered as the first complement
  const QString prompt = QStringLiteral("Entrez le rang de la lame à compléter (entre 1 et 5)");
  // One prompt from each visit. Neither carries the "Déjà Pris." line, so rank 2 was accepted at
  // the first asking both times.
  QCOMPARE(t.asker.prompts, (QStringList{prompt, prompt}));
  QCOMPARE(t.asker.defaults, (QStringList{"1", "1"}));
}

void CrossScreenTest::imagesShowTheirOwnPosition() {
  Table t;
  t.open();
  QTest::mouseClick(t.image(6), Qt::LeftButton);
  QVERIFY(!t.windows.enlargedCardWindow());  // nothing drawn there yet

  t.draw(5);
  // Asked in rank order, the complements put cards 06 to 10 at positions 6 to 10. With the cross
  // dealt as 01 to 05, every place k then holds card k, and `cardFace(k)` serves for both.
  t.complement({1, 2, 3, 4, 5});
  for (int k = 1; k <= 10; ++k) {
    QTest::mouseClick(t.image(k), Qt::LeftButton);
    windows::frmCarte* enlarged = t.windows.enlargedCardWindow();
    QVERIFY(enlarged && enlarged->isVisible());
    QCOMPARE(enlarged->Image1()->picture().toImage(), t.cardFace(k));
  }
}

// Each row is a single complement asked for straight after the five draws, with the caption and
// guidance it must leave.
void CrossScreenTest::complement_data() {
  QTest::addColumn<int>("rank");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("guidance");

  const QString again = QStringLiteral(
      "Vous pouvez pressez à nouveau le bouton complément, demander la synthèse ou appuyer sur "
      "retour.");
  QTest::newRow("rank 1") << 1 << "Complément à la première Lame."
                          << "Complément à la première lame.\n" + again;
  QTest::newRow("rank 2") << 2 << "La conduite à tenir."
                          << "Complément à la deuxième lame.\n" + again;
  QTest::newRow("rank 3") << 3 << "Complément de la troisième Lame"
                          << "Complément à la troisdième lame.\n"
                             "Vous pouvez pressez le bouton complément, demander la synthèse ou "
                             "appuyer sur retour.";
  QTest::newRow("rank 4") << 4 << "La quatrième Lame."
                          << "Complément à la quatrieme lame.\n"
                             "Vous pouvez presser à nouveau le bouron complément, demander la "
                             "synthèse ou appuyer sur retour.";
  QTest::newRow("rank 5") << 5 << "La Cinquième lame."
                          << "Complément à la cinquième lame.\n"
                             "Pressez le bouton Synthèse pour obtenir le résumé ou le bouton "
                             "retour pour terminer.";
}

void CrossScreenTest::complement() {
  QFETCH(int, rank);
  QFETCH(QString, caption);
  QFETCH(QString, guidance);

  Table t;
  t.open();
  t.draw(5);
  const std::string before = t.screen->state().SynthesisText;
  // Hidden on purpose: a complement changes the reading window's text and caption but does not
  // show the window, which the `readingShown()` check below confirms.
  t.windows.readingWindow().hide();
  t.complement({rank});

  // The complement of rank r lies at position r + 5, so rank 3 goes to position 8. The card does
  // not depend on the rank: the first complement asked for is always 06 here.
  const int position = rank + 5;
  QCOMPARE(testsupport::cardNumberAt(t.lancement, position), std::string("06"));
  // Compares two booleans, so it checks at once that the asked place is filled and that the four
  // others are still empty.
  for (int k = 6; k <= 10; ++k) QCOMPARE(t.image(k)->hasPicture(), k == position);
  QCOMPARE(t.picture(position), t.cardFace(6));
  QCOMPARE(t.readingCaption(), caption);
  QCOMPARE(t.label("Label2")->text(), guidance);
  // Rank 5 reads the meetings of positions 6 to 10 at once, while 6 to 9 hold no card.
  const std::string reading = cardReading(6) + (rank == 5 ? meetings(kNoMeetings) : "");
  QCOMPARE(t.readingText(), shown(kCrLf + reading));
  QVERIFY(t.readingText().startsWith(QStringLiteral("\n\n")));
  QVERIFY(!t.readingShown());

  const cross::CrossState& state = t.screen->state();
  QCOMPARE(state.ComplementTaken[rank], 1);
  QCOMPARE(state.ComplementCount, 1);
  // `before` was taken ahead of the click, so the complement must extend the synthesis of the five
  // cards and leave that part as `complementSynthesis()` expects it.
  QCOMPARE(state.SynthesisText, cross::complementSynthesis(rank, before, reading));
  QCOMPARE(t.asker.defaults, QStringList{"1"});
  QCOMPARE(t.visibleButtons(), kComplete);
}

void CrossScreenTest::fiveComplementsInTheOrderAsked() {
  // Asked in the order 4, 2, 1, 3, 5, positions 6 to 10 receive the cards 08 07 09 06 10.
  Table t({testsupport::Paragraph{"90807090610", {"Rencontre des cinq complements"}}});
  t.open();
  t.draw(5);
  std::string synthesis = t.screen->state().SynthesisText;

  t.complement({4, 2});
  // Two answers for one click: 4 is already taken, so the screen asks again within the same click
  // and receives 1.
  t.asker.script({"4", "1"});  // a taken rank is refused
  t.click("Command3");
  QCOMPARE(t.asker.prompts.last(),
           QStringLiteral("Entrez le rang de la lame à compléter (entre 1 et 5)\r\n Déjà Pris."));
  t.complement({3, 5});

  // The rank offered is the number of complements already taken plus one, whatever ranks they
  // were. The refused answer does not count, so 3 is offered twice: six questions for five
  // complements.
  QCOMPARE(t.asker.defaults, (QStringList{"1", "2", "3", "3", "4", "5"}));
  // The meeting's key 9 08 07 09 06 10 lists positions 6 to 10 in order, not the order of asking.
  // It can match only because rank 5 comes last, when the four other places are filled.
  const std::string fifth = cardReading(10) + meetings("Rencontre des cinq complements ");
  QCOMPARE(t.readingText(), shown(kCrLf + fifth));
  // Cards follow the order of asking: 06 for rank 4, 07 for rank 2, 08 for rank 1, 09 for rank 3.
  // Rank 5 is added apart, as its reading also carries the meeting.
  int card = 6;
  for (int rank : {4, 2, 1, 3})
    synthesis = cross::complementSynthesis(rank, synthesis, cardReading(card++));
  synthesis = cross::complementSynthesis(5, synthesis, fifth);
  QCOMPARE(t.screen->state().SynthesisText, synthesis);

  QCOMPARE(t.screen->state().ComplementCount, 5);
  // With no rank left to complete, "Compléments" disappears and only "Retour" and "Synthèse"
  // remain.
  QCOMPARE(t.visibleButtons(), (QStringList{"Command2", "Command4"}));
  QCOMPARE(t.label("Label2")->text(), QStringLiteral("Pressez la synthèse ou le bouton retour"));

  t.click("Command4");
  QCOMPARE(t.readingText(), shown(synthesis));
  // After a complement, "Synthèse" changes the text but leaves the complement's caption; before
  // any complement the caption is the synthesis's own.
  QCOMPARE(t.readingCaption(), QStringLiteral("La Cinquième lame."));
}

void CrossScreenTest::drawModeKeepsPositions() {
  Table t;
  t.lancement.SetDrawMode(1);
  // Indexed by position, with entry 0 unused. A 0 means no card there: position 2 of the cross and
  // positions 6, 8, 9 and 10 of the complements are left empty.
  const std::array<int, 11> held{0, 4, 0, 9, 12, 20, 0, 15, 0, 0, 0};
  for (int k = 1; k <= 10; ++k) t.lancement.SetPosition(k, held[static_cast<std::size_t>(k)]);
  t.open();  // the deck in card order: slot n holds card n

  t.click("Command1");
  QCOMPARE(t.picture(1), t.cardFace(4));
  const QString text = t.readingText();
  const QString caption = t.readingCaption();
  const QString guidance = t.label("Label2")->text();
  const std::string synthesis = t.screen->state().SynthesisText;

  t.click("Command1");  // position 2 holds no card: nothing changes
  QCOMPARE(t.picture(2), windows::cardBack(1).toImage());
  QCOMPARE(t.readingText(), text);
  QCOMPARE(t.readingCaption(), caption);
  QCOMPARE(t.label("Label2")->text(), guidance);
  QCOMPARE(t.screen->state().SynthesisText, synthesis);

  t.click("Command1");  // the reading after it still works
  QCOMPARE(t.picture(3), t.cardFace(9));
  QCOMPARE(t.readingText(), shown(cardReading(9)));
  // Positions 4 and 5, holding 12 and 20. The buttons then switch as usual: five presses complete
  // the cross, even though position 2 showed no card.
  t.draw(2);
  QCOMPARE(t.picture(5), t.cardFace(20));
  QCOMPARE(t.visibleButtons(), kComplete);

  t.complement({1});  // position 6 holds no card, yet the rank is taken
  QVERIFY(!t.image(6)->hasPicture());
  QCOMPARE(t.screen->state().ComplementTaken[1], 1);
  QCOMPARE(t.screen->state().ComplementCount, 1);
  t.complement({2});
  QCOMPARE(t.picture(7), t.cardFace(15));
  QCOMPARE(t.readingText(), shown(kCrLf + cardReading(15)));

  // Playing must read the positions without changing them, the empty ones included.
  for (int k = 1; k <= 10; ++k) QCOMPARE(t.lancement.SlotAt(k), held[k]);
}

// The cards laid, then read: the same texts, guidance, synthesis and pictures as the design's
// fixed-card mode gives for those cards at those positions, meetings included.
void CrossScreenTest::laidCrossReadsAsTheFixedDeck() {
  const std::vector<testsupport::Paragraph> meetings{{"92122000000", {"Rencontre 21 22"}},
                                                     {"92425000000", {"Rencontre 24 25"}}};
  // Cards 21 and 22 lie side by side at positions 2 and 3, and 24 and 25 will at positions 9 and
  // 10, so each meeting above has its pair on the table.
  const std::vector<int> cross{13, 21, 22, 5, 27};
  // The complements of ranks 4 and 5, asked in that order.
  const std::vector<std::pair<int, int>> complements{{4, 24}, {5, 25}};
  // Plays the same game on either table; `lay` only decides whether the cards come from the laying
  // dialog or from positions set beforehand. The game is begun first, because the records compared
  // at the end come from `CurrentGame()`. A check that fails in here leaves the lambda, not the
  // test.
  const auto play = [&](Table& t, bool lay) {
    t.lancement.BeginGame(engine::GameKind::Cross);
    t.open();
    if (lay) {
      // A shortcut reaches only an active window, so the screen is activated before Ctrl+L is
      // sent. The answer is prepared before the key because the dialog is modal.
      QVERIFY(testsupport::activate(t.screen));
      testsupport::answerLaying(cross);
      QTest::keyClick(t.screen, Qt::Key_L, Qt::ControlModifier);
      QVERIFY(!testsupport::layingAction(t.screen)->isEnabled());
    }
    for (int i = 0; i < 5; ++i) {
      t.draw(1);
      QCOMPARE(t.picture(i + 1), t.cardFace(cross[static_cast<std::size_t>(i)]));
    }
    t.click("Command4");
    for (const auto& [rank, card] : complements) {
      // In a laid game each complement opens the dialog too, for a single card, so its answer must
      // be ready before the click.
      if (lay) testsupport::answerLaying({card});
      t.complement({rank});
      QCOMPARE(t.picture(rank + 5), t.cardFace(card));
    }
    t.click("Command4");
  };

  Table laid(meetings);
  play(laid, true);
  Table fixed(meetings);
  fixed.lancement.SetDrawMode(1);  // the deck in card order: slot n holds card n
  // Positions count from 1 and the vector from 0. The complements of ranks 4 and 5 go to positions
  // 9 and 10.
  for (int k = 1; k <= 5; ++k) fixed.lancement.SetPosition(k, cross[std::size_t(k - 1)]);
  for (const auto& [rank, card] : complements) fixed.lancement.SetPosition(rank + 5, card);
  play(fixed, false);

  const engine::GameRecord& game = *laid.lancement.CurrentGame();
  QVERIFY(game.laid);
  QVERIFY(!fixed.lancement.CurrentGame()->laid);
  QCOMPARE(game.cards, fixed.lancement.CurrentGame()->cards);
  QCOMPARE(game.texts, fixed.lancement.CurrentGame()->texts);
  QCOMPARE(game.texts.size(),
           std::size_t(9));  // five cards, a synthesis, two complements, one more
  // Entry 4 is the fifth card's reading. The synthesis is entry 5 and the complement of rank 4
  // entry 6, which makes entry 7 the complement of rank 5: the two readings that carry meetings.
  QVERIFY(QString::fromStdString(game.texts[4].text).contains(QStringLiteral("Rencontre 21 22")));
  QVERIFY(QString::fromStdString(game.texts[7].text).contains(QStringLiteral("Rencontre 24 25")));
  QCOMPARE(laid.screen->state().SynthesisText, fixed.screen->state().SynthesisText);
  QCOMPARE(laid.label("Label2")->text(), fixed.label("Label2")->text());

  // Leaving the game returns to random draws.
  laid.click("Command2");
  QVERIFY(testsupport::drawsAtRandom(laid.lancement));
}

// Cancelled, the dialog lays nothing: the cards are drawn at random as in a game never laid (the
// reverse deal draws 01 to 05), and after the first "Tirage" no dialog opens any more.
void CrossScreenTest::layingCancelledDrawsAtRandom() {
  Table t;
  t.open();
  int opened = 0;
  // The cards chosen before cancelling differ from the dealt ones at positions 1 to 4, so had they
  // been laid after all, the comparison with 1 to 5 below would fail. `opened` counts the dialogs.
  testsupport::answerLaying({9, 8, 7, 6, 5}, QStringLiteral("Annuler"), &opened);
  testsupport::layingAction(t.screen)->trigger();
  QCOMPARE(opened, 1);
  QVERIFY(testsupport::layingAction(t.screen)->isEnabled());
  t.draw(1);
  QVERIFY(!testsupport::layingAction(t.screen)->isEnabled());
  // Without an active window the key would open nothing in any case, and the unchanged count would
  // prove nothing.
  QVERIFY(testsupport::activate(t.screen));
  QTest::keyClick(t.screen, Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(opened, 1);
  t.draw(4);
  QCOMPARE(t.lancement.CardsAt({1, 2, 3, 4, 5}), (std::vector<int>{1, 2, 3, 4, 5}));
  for (int k = 1; k <= 5; ++k) QCOMPARE(t.picture(k), t.cardFace(k));
  QVERIFY(testsupport::drawsAtRandom(t.lancement));
}

// In a laid game, the dialog of a complement offers no card of the table; cancelled, nothing is
// shown and the rank stays free for a later "Compléments".
void CrossScreenTest::laidComplementCancelledLeavesTheRankFree() {
  Table t;
  t.open();
  testsupport::answerLaying({13, 21, 22, 5, 27});
  testsupport::layingAction(t.screen)->trigger();
  t.draw(5);
  const QString reading = t.readingText();

  bool tableRefused = false;
  // Inspects the dialog from inside its event loop, then cancels it. If no dialog came up,
  // `QVERIFY` leaves only the lambda, but `tableRefused` stays false and the test fails after the
  // click.
  QTimer::singleShot(0, [&tableRefused] {
    auto* dialog = qobject_cast<spreads::LayCardsDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    tableRefused = !dialog->cardButton(13)->isEnabled() && !dialog->cardButton(27)->isEnabled() &&
                   dialog->cardButton(14)->isEnabled();
    dialog->reject();
  });
  t.complement({3});
  QVERIFY(tableRefused);
  QCOMPARE(t.screen->state().ComplementTaken[3], 0);
  QCOMPARE(t.screen->state().ComplementCount, 0);
  QVERIFY(!t.image(8)->hasPicture());
  QCOMPARE(t.readingText(), reading);

  // The same rank again, with one rank answer scripted: it passes at the first asking only if the
  // cancelled attempt did not mark it as taken.
  testsupport::answerLaying({14});
  t.complement({3});
  QCOMPARE(t.screen->state().ComplementTaken[3], 1);
  QCOMPARE(t.picture(8), t.cardFace(14));
  QCOMPARE(t.readingText(), shown(kCrLf + cardReading(14)));
}

// "Synthèse" after a complement keeps the complement's caption over the window; saved, printed
// and copied, the synthesis is the game's, under the caption the journal files it under.
void CrossScreenTest::synthesisAfterAComplementExportedUnderItsCaption() {
  Table t;
  // The home and configuration directories are pointed below the working directory, so that
  // whatever the dialogs store or look up there stays out of the user's own.
  const QString home = QDir::currentPath() + QStringLiteral("/home");
  QDir().mkpath(home);
  testsupport::EnvironmentVariable homeVariable("HOME", home.toUtf8().constData());
  testsupport::EnvironmentVariable config("XDG_CONFIG_HOME",
                                          (home + "/.config").toUtf8().constData());
  t.lancement.BeginGame(engine::GameKind::Cross);
  t.open();
  t.draw(5);
  t.click("Command4");
  t.complement({3});
  t.click("Command4");
  const QString complementCaption = QStringLiteral("Complément de la troisième Lame");
  QCOMPARE(t.readingCaption(), complementCaption);
  const QString synthesis = t.readingText();
  QCOMPARE(synthesis, shown(t.screen->state().SynthesisText));
  // What the player types into the window is not the game's reading.
  t.windows.readingWindow().Text1()->appendPlainText(QStringLiteral("Un mot tapé."));
  windows::frmAide& window = t.windows.readingWindow();

  const QString text = QDir::current().filePath(QStringLiteral("lecture.txt"));
  saveReading(window, text);
  const QString saved = QString::fromStdString(testsupport::readFile(text.toStdString()));
  QVERIFY2(saved.startsWith(QStringLiteral("La Croix\nTirage du ")), qPrintable(saved));
  QVERIFY(synthesis.endsWith('\n'));  // the complement of card 3 closes with a line break
  // Comparing the end of the file, caption and synthesis together, also shows that nothing follows
  // the synthesis, such as the words typed into the window.
  QVERIFY2(saved.endsWith(QStringLiteral("\nLa Synthèse récapitulative.\n") + synthesis),
           qPrintable(saved));
  // Rank 3 lies at position 3 + 5 = 8 and, as the first complement, received card 06.
  QVERIFY(saved.contains(QStringLiteral("  position 8 : Lame 06 (06)\n")));
  QVERIFY(!saved.contains(complementCaption));
  QVERIFY(!saved.contains(QStringLiteral("Un mot tapé.")));

  // The PDF and the printout lay the same reading out.
  const QString pdf = QDir::current().filePath(QStringLiteral("lecture.pdf"));
  const QString printed = QDir::current().filePath(QStringLiteral("imprimé.pdf"));
  // The same Ctrl+S as for the text file; the name's ending is what differs.
  saveReading(window, pdf);
  printReading(window, printed);
  for (const QString& path : {pdf, printed}) {
    const QString read = pdfText(path);
    QVERIFY2(read.contains(QStringLiteral("La Synthèse récapitulative.")), qPrintable(path));
    // The synthesis has its own heading, "Complément à la troisième Lame.", one word away from the
    // window caption "Complément de la troisième Lame". Hence one must be present and the other
    // absent.
    QVERIFY2(read.contains(QStringLiteral("Complément à la troisième Lame.")), qPrintable(read));
    QVERIFY2(!read.contains(complementCaption), qPrintable(read));
    QVERIFY2(!read.contains(QStringLiteral("Un mot tapé.")), qPrintable(read));
  }

  // The spread copied is the game's: the five cards and the complement at their places.
  QGuiApplication::clipboard()->clear();
  window.copySpreadAction()->trigger();
  const QImage spread =
      windows::spreadImage(*t.lancement.CurrentGame(), t.windows.cardImages(), 203);
  QCOMPARE(windows::laySpread(*t.lancement.CurrentGame(), 203).size(), std::size_t(6));
  // Images of different pixel formats do not compare equal, and the clipboard may hand back
  // another format than the one put in, so its image is converted first.
  QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(spread.format()), spread);
}

void CrossScreenTest::spreadPictureLiesAsTheScreen_data() {
  QTest::addColumn<QList<int>>("ranks");
  QTest::newRow("the cross alone") << QList<int>{};
  QTest::newRow("the first card's complement") << QList<int>{1};
  QTest::newRow("the second card's complement") << QList<int>{2};
  QTest::newRow("the third card's complement") << QList<int>{3};
  QTest::newRow("the fifth card's complement") << QList<int>{5};
  QTest::newRow("the fourth and fifth cards' complements") << QList<int>{4, 5};
  // Asked out of order, so the cards dealt do not run in step with the positions: a picture that
  // placed complements by order of asking would differ from the screen.
  QTest::newRow("every complement") << QList<int>{3, 1, 5, 2, 4};
}

// The journal's picture of the spread: every card on the same side of every other one as on the
// screen, each complement where the Cross laid it, and as many card places between two cards of
// a row as the screen leaves.
void CrossScreenTest::spreadPictureLiesAsTheScreen() {
  QFETCH(QList<int>, ranks);
  Table t;
  t.open();
  t.lancement.BeginGame(engine::GameKind::Cross);
  t.draw(5);
  for (int rank : ranks) t.complement({rank});
  constexpr qreal kWidth = 100;
  const std::vector<windows::LaidCard> laid =
      windows::laySpread(*t.lancement.CurrentGame(), kWidth);
  QCOMPARE(laid.size(), std::size_t(5 + ranks.size()));
  // Finds the widget of the same position, so the picture and the screen are compared place by
  // place, whatever order `laySpread()` lists the cards in.
  const auto onScreen = [&t](const windows::LaidCard& card) {
    return QRectF(t.image(card.position)->geometry());
  };
  for (const windows::LaidCard& from : laid) {
    for (const windows::LaidCard& card : laid) {
      const QString pair = QStringLiteral("%1 from %2").arg(card.position).arg(from.position);
      const QPoint side = testsupport::sideOf(card.place, from.place, kWidth / 2);
      // Each side is judged with a tolerance of half a card's width in its own scale, so the
      // picture and the screen need not be the same size.
      QVERIFY2(
          side == testsupport::sideOf(onScreen(card), onScreen(from), onScreen(from).width() / 2),
          qPrintable(pair));
      // The gap is counted only for two cards of one row: a zero x means the same column, or the
      // card paired with itself, and a nonzero y means another row.
      if (side.x() == 0 || side.y() != 0) continue;
      QVERIFY2(testsupport::placesBetween(card.place, from.place) ==
                   testsupport::placesBetween(onScreen(card), onScreen(from)),
               qPrintable(pair));
    }
  }
}

// Supplies a `main()` with a `QApplication`, which the widgets need. The class is declared in a
// source file, so the generated moc code is included below it.
QTEST_MAIN(CrossScreenTest)
#include "CrossScreenTest.moc"
