// Les Trois Lames played through its buttons and the keyboard, over a small knowledge base whose
// texts name their card and card pictures written on the spot: its opening, the three draws under
// their roles, the meetings of the row by their keys, its synthesis, the draw mode, the cards
// laid, the way back; the game kept in the journal, counted by the statistics and laid out as a
// row of three on its page and in its PDF; the screen and its reading window at every game size.

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LayingAnswers.h"
#include "QtTestSupport.h"
#include "SpreadTable.h"
#include "engine/GameDescription.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "journal/CardStatistics.h"
#include "journal/JournalStore.h"
#include "menus/GameSize.h"
#include "menus/MenuBar.h"
#include "threecards/ThreeCardsTexts.h"
#include "threecards/frmTrois.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/ReadingExport.h"
#include "windows/SharedWindows.h"
#include "windows/SpreadPicture.h"
#include "windows/Twips.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"
#include "windows/frmCarte.h"

namespace {

using testsupport::cardReading;
using testsupport::kCrLf;
using testsupport::meetings;
using testsupport::shown;
const std::string kNoMeetings = "Il n'y a pas de rencontres particulières.";

const QString kRoles[] = {QStringLiteral("D’où vous venez."), QStringLiteral("Où vous en êtes."),
                          QStringLiteral("Ce qui se dessine.")};

// One table to play Les Trois Lames on. The reverse deal draws the cards 01, 02 and 03.
class Table : public testsupport::SpreadTable<threecards::frmTrois> {
 public:
  explicit Table(const std::vector<testsupport::Paragraph>& meetingTexts = {})
      : SpreadTable(testsupport::reverseDeal(3), meetingTexts) {}

  // As the program opens it: a game begins, then its screen opens.
  threecards::frmTrois* open() {
    lancement.BeginGame(engine::GameKind::ThreeCards);
    screen = new threecards::frmTrois(lancement, windows, onReturn());
    screen->Load();
    return screen;
  }
  // The visible ones among Command1, Command2 and Command4.
  QStringList visibleButtons() const { return visibleAmong({"Command1", "Command2", "Command4"}); }
};

// The output of `program` run with `arguments` (poppler's tools), "" when it did not run.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished() || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

const QStringList kDrawing{"Command1", "Command2"};
const QStringList kComplete{"Command2", "Command4"};

}  // namespace

class ThreeCardsScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  void openingState();
  void textsKeepBookTypography();
  void draws_data();
  void draws();
  void meetingsByTheirKeys_data();
  void meetingsByTheirKeys();
  void synthesisGathersTheThree();
  void drawModeKeepsPositions();
  void laidCardsReadAsTheFixedDeck();
  void retourClosesAtAnyTime();
  void keptCountedAndLaidOutAsARow();
  void keyboardAndScreenReader_data();
  void keyboardAndScreenReader();
  void atEveryGameSize_data();
  void atEveryGameSize();
  void insideTheWorkArea();
};

void ThreeCardsScreenTest::openingState() {
  Table t;
  threecards::frmTrois* screen = t.open();

  QVERIFY(screen->isVisible());
  QCOMPARE(screen->objectName(), QStringLiteral("frmTrois"));
  QCOMPARE(screen->windowTitle(), QStringLiteral("Les Trois Lames."));
  QCOMPARE(menus::designArea(screen)->size(), QSize(504, 574));  // the Cross's size
  QCOMPARE(screen->pos(), QPoint(0, 0));
  QCOMPARE(t.visibleButtons(), kDrawing);
  QCOMPARE(t.label("Label2")->text(), windows::toQString(threecards::kOpeningGuidance));
  const QImage back = windows::cardBack(1).toImage();
  for (int k = 1; k <= 3; ++k) {
    QCOMPARE(t.picture(k), back);
    QCOMPARE(t.label(QStringLiteral("Label%1").arg(k + 2))->text(), kRoles[k - 1]);
  }
  // The row from left to right, each role under its card, the buttons under the row.
  for (int k = 1; k <= 3; ++k) {
    const QRect card = t.image(k)->geometry();
    if (k > 1) QVERIFY(card.left() > t.image(k - 1)->geometry().right());
    QCOMPARE(card.top(), t.image(1)->geometry().top());
    const QRect role = t.label(QStringLiteral("Label%1").arg(k + 2))->geometry();
    QVERIFY(role.top() > card.bottom() && role.left() == card.left());
    QVERIFY(t.button("Command1")->geometry().top() > role.bottom());
  }
  QCOMPARE(t.lancement.FaceOf(1).number, 27);  // the deck was dealt

  // The reading window waits, hidden, with its left edge 50 twips over the screen's right edge;
  // shown, it lies clear of every card and button.
  QVERIFY(t.windows.isReadingWindowLoaded());
  QVERIFY(!t.readingShown());
  t.draw(1);
  const QRect reading = t.windows.readingWindow().frameGeometry();
  QCOMPARE(reading.topLeft(), QPoint(screen->frameGeometry().right() + 1 - 3, 0));
  QCOMPARE(t.coveredBy(reading), QStringList());
}

// The game's own texts are set as the knowledge base's are: ’ for an apostrophe, no straight
// quotation mark, a no-break space before ; : ! ? and ».
void ThreeCardsScreenTest::textsKeepBookTypography() {
  const engine::GameDescription& game = engine::describe(engine::GameKind::ThreeCards);
  QStringList texts{windows::toQString(threecards::kOpeningGuidance),
                    windows::toQString(game.synthesisCaption), windows::toQString(game.name)};
  for (int n = 1; n <= 3; ++n) {
    texts << windows::toQString(threecards::guidanceAfter(n))
          << windows::toQString(game.place(n)->caption) << windows::toQString(game.place(n)->role);
  }
  const QRegularExpression looseMark(QStringLiteral("(?:^|[^\\x{00A0}])[;:!?»]"));
  for (const QString& text : texts) {
    QVERIFY2(!text.contains(u'\'') && !text.contains(u'"'), qPrintable(text));
    QVERIFY2(!looseMark.match(text).hasMatch(), qPrintable(text));
  }
}

void ThreeCardsScreenTest::draws_data() {
  QTest::addColumn<int>("n");
  QTest::addRow("first card") << 1;
  QTest::addRow("second card") << 2;
  QTest::addRow("third card") << 3;
}

// Each "Tirage" shows the next card face up, read under its role, with its guidance; the third
// closes its reading with the meetings of the row and gives way to "Synthèse".
void ThreeCardsScreenTest::draws() {
  QFETCH(int, n);
  Table t;
  t.open();
  t.draw(n);

  for (int k = 1; k <= 3; ++k) {
    QCOMPARE(t.picture(k), k <= n ? t.cardFace(k) : windows::cardBack(1).toImage());
  }
  QCOMPARE(testsupport::cardNumberAt(t.lancement, n), engine::twoDigitNumber(n));
  QCOMPARE(t.readingCaption(), kRoles[n - 1]);
  const std::string reading = cardReading(n) + (n == 3 ? meetings(kNoMeetings) : "");
  QCOMPARE(t.readingText(), shown(reading));
  QVERIFY(t.readingShown());
  QCOMPARE(t.label("Label2")->text(), shown(threecards::guidanceAfter(n)));
  QVERIFY(t.label("Label2")->text().contains(u'\n'));
  QCOMPARE(t.visibleButtons(), n < 3 ? kDrawing : kComplete);
  QCOMPARE(t.screen->drawCount(), n % 3);
  QCOMPARE(t.image(n)->accessibleName(), QStringLiteral("Lame %1").arg(n));
  // What the game keeps: the cards so far and each reading under its role.
  const engine::GameRecord& game = *t.lancement.CurrentGame();
  QCOMPARE(game.game, engine::GameKind::ThreeCards);
  QCOMPARE(game.cards.size(), std::size_t(n));
  QCOMPARE(game.texts.back(), (engine::ShownText{kRoles[n - 1].toStdString(), reading}));
}

void ThreeCardsScreenTest::meetingsByTheirKeys_data() {
  using Paragraphs = std::vector<testsupport::Paragraph>;
  QTest::addColumn<Paragraphs>("base");
  QTest::addColumn<QString>("found");

  const testsupport::Paragraph run{"90102030000", {"Suite 01 02 03"}};
  const testsupport::Paragraph first{"90102000000", {"Paire 01 02"}};
  const testsupport::Paragraph second{"90203000000", {"Paire 02 03"}};
  QTest::addRow("the run of three, which ends the search")
      << Paragraphs{run, first, second} << "Suite 01 02 03 ";
  QTest::addRow("both pairs, in the row's order")
      << Paragraphs{first, second} << "Paire 01 02 Paire 02 03 ";
  QTest::addRow("the second pair alone") << Paragraphs{second} << "Paire 02 03 ";
  QTest::addRow("a four-card key, read as its first three")
      << Paragraphs{{"90102030400", {"Suite longue"}}} << "Suite longue ";
  QTest::addRow("pairs in the other order are other keys")
      << Paragraphs{{"90201000000", {"Paire 02 01"}}, {"90302000000", {"Paire 03 02"}}}
      << windows::toQString(kNoMeetings);
  QTest::addRow("the first and third cards do not lie side by side")
      << Paragraphs{{"90103000000", {"Paire 01 03"}}} << windows::toQString(kNoMeetings);
}

void ThreeCardsScreenTest::meetingsByTheirKeys() {
  using Paragraphs = std::vector<testsupport::Paragraph>;
  QFETCH(Paragraphs, base);
  QFETCH(QString, found);
  Table t(base);
  t.open();
  t.draw(2);
  QVERIFY(!t.readingText().contains(QStringLiteral("rencontres")));
  t.draw(1);
  QCOMPARE(t.readingText(), shown(cardReading(3) + meetings(found.toStdString())));
}

// "Synthèse" shows the three readings under their roles, the third with its meetings, under the
// game's synthesis caption; pressed again, the same text.
void ThreeCardsScreenTest::synthesisGathersTheThree() {
  Table t({testsupport::Paragraph{"90203000000", {"Paire 02 03"}}});
  t.open();
  t.draw(3);
  const std::string third = cardReading(3) + meetings("Paire 02 03 ");
  const std::string synthesis = "D’où vous venez." + kCrLf + cardReading(1) + kCrLf + kCrLf +
                                "Où vous en êtes." + kCrLf + cardReading(2) + kCrLf + kCrLf +
                                "Ce qui se dessine." + kCrLf + third;
  QCOMPARE(t.screen->synthesisText(), synthesis);

  const QString caption =
      windows::toQString(engine::describe(engine::GameKind::ThreeCards).synthesisCaption);
  for (int press = 0; press < 2; ++press) {
    t.windows.readingWindow().hide();
    t.click("Command4");
    QVERIFY(t.readingShown());
    QCOMPARE(t.readingText(), shown(synthesis));
    QCOMPARE(t.readingCaption(), caption);
  }
  const engine::GameRecord& game = *t.lancement.CurrentGame();
  QCOMPARE(game.texts.size(), std::size_t(5));
  QCOMPARE(game.texts.back(), (engine::ShownText{caption.toStdString(), synthesis}));
  QCOMPARE(t.visibleButtons(), kComplete);
}

// With the draw mode set, no card is drawn: each "Tirage" shows what its position holds, and a
// position that holds none changes nothing.
void ThreeCardsScreenTest::drawModeKeepsPositions() {
  Table t;
  t.lancement.SetDrawMode(1);
  const std::array<int, 4> held{0, 14, 0, 9};
  for (int k = 1; k <= 3; ++k) t.lancement.SetPosition(k, held[static_cast<std::size_t>(k)]);
  t.open();  // the deck in card order: slot n holds card n

  t.click("Command1");
  QCOMPARE(t.picture(1), t.cardFace(14));
  const QString text = t.readingText();
  const QString guidance = t.label("Label2")->text();
  const std::string synthesis = t.screen->synthesisText();

  t.click("Command1");
  QCOMPARE(t.picture(2), windows::cardBack(1).toImage());
  QCOMPARE(t.readingText(), text);
  QCOMPARE(t.readingCaption(), kRoles[0]);
  QCOMPARE(t.label("Label2")->text(), guidance);
  QCOMPARE(t.screen->synthesisText(), synthesis);

  t.click("Command1");
  QCOMPARE(t.picture(3), t.cardFace(9));
  // The row's meetings skip the pairs that take in the empty position.
  QCOMPARE(t.readingText(), shown(cardReading(9) + meetings(kNoMeetings)));
  QCOMPARE(t.visibleButtons(), kComplete);
  for (int k = 1; k <= 3; ++k) QCOMPARE(t.lancement.SlotAt(k), held[k]);
}

// The cards laid, then read: the same texts, guidance, synthesis and pictures as the fixed-card
// mode gives for those cards at those positions, meetings included; the game kept as laid.
void ThreeCardsScreenTest::laidCardsReadAsTheFixedDeck() {
  const std::vector<testsupport::Paragraph> base{{"91321000000", {"Paire 13 21"}}};
  const std::vector<int> row{13, 21, 5};
  const auto play = [&](Table& t, bool lay) {
    t.open();
    if (lay) {
      QVERIFY(testsupport::activate(t.screen));
      testsupport::answerLaying(row);
      QTest::keyClick(t.screen, Qt::Key_L, Qt::ControlModifier);
      QVERIFY(!testsupport::layingAction(t.screen)->isEnabled());
    }
    for (int k = 1; k <= 3; ++k) {
      t.draw(1);
      QCOMPARE(t.picture(k), t.cardFace(row[static_cast<std::size_t>(k - 1)]));
    }
    t.click("Command4");
  };

  Table laid(base);
  play(laid, true);
  Table fixed(base);
  fixed.lancement.SetDrawMode(1);  // the deck in card order: slot n holds card n
  for (int k = 1; k <= 3; ++k) fixed.lancement.SetPosition(k, row[std::size_t(k - 1)]);
  play(fixed, false);

  const engine::GameRecord& game = *laid.lancement.CurrentGame();
  QVERIFY(game.laid);
  QVERIFY(!fixed.lancement.CurrentGame()->laid);
  QCOMPARE(game.cards, fixed.lancement.CurrentGame()->cards);
  QCOMPARE(game.texts, fixed.lancement.CurrentGame()->texts);
  QVERIFY(QString::fromStdString(game.texts[2].text).contains(QStringLiteral("Paire 13 21")));
  QCOMPARE(laid.screen->synthesisText(), fixed.screen->synthesisText());

  // Leaving the game returns to random draws.
  laid.click("Command2");
  QVERIFY(testsupport::drawsAtRandom(laid.lancement));
}

// "Retour" is there from the opening: it closes the screen and the reading window, and a new
// visit starts afresh.
void ThreeCardsScreenTest::retourClosesAtAnyTime() {
  Table t;
  t.open();
  t.draw(1);
  bool readingUnloaded = false;
  t.whenReturning = [&] { readingUnloaded = !t.windows.isReadingWindowLoaded(); };
  t.click("Command2");
  QCOMPARE(t.returns, 1);
  QVERIFY(readingUnloaded);
  testsupport::processDeferredDeletes();
  QVERIFY(t.screen.isNull());

  t.open();
  QCOMPARE(t.screen->drawCount(), 0);
  QVERIFY(t.screen->synthesisText().empty());
  QCOMPARE(t.visibleButtons(), kDrawing);
  t.draw(3);
  QCOMPARE(t.visibleButtons(), kComplete);
}

// Played with the journal open, the game is kept under its own code, counted by the statistics as
// three drawn cards, and laid out as a row of three on its page and in its PDF.
void ThreeCardsScreenTest::keptCountedAndLaidOutAsARow() {
  Table t({testsupport::Paragraph{"90102000000", {"Paire 01 02"}}});
  const QString file = QDir::current().filePath(QStringLiteral("journal.sqlite"));
  journal::JournalStore store(file, {});
  t.lancement.SetJournal(&store);
  t.open();
  t.draw(3);
  t.click("Command4");

  const std::vector<journal::EntrySummary> list = store.list();
  QCOMPARE(list.size(), std::size_t(1));
  QCOMPARE(list.front().game, engine::GameKind::ThreeCards);
  const std::optional<engine::GameRecord> kept = store.entry(list.front().id);
  QVERIFY(kept);
  QCOMPARE(kept->game, engine::GameKind::ThreeCards);
  QCOMPARE(kept->cards, t.lancement.CurrentGame()->cards);
  QCOMPARE(kept->texts, t.lancement.CurrentGame()->texts);
  {
    QSqlDatabase look =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
    look.setDatabaseName(file);
    QVERIFY(look.open());
    QSqlQuery query(QStringLiteral("SELECT game FROM entries"), look);
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("three"));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("look"));

  const journal::CardStatistics statistics = journal::countCards(store.spreads(""));
  QCOMPARE(statistics.games, 1);
  const std::size_t order = engine::gameOrder(engine::GameKind::ThreeCards);
  for (int card = 1; card <= 4; ++card) {
    const journal::CardCount& count = statistics.cards[static_cast<std::size_t>(card - 1)];
    QCOMPARE(count.drawn, card <= 3 ? 1 : 0);
    QCOMPARE(count.complements, 0);
    QCOMPARE(count.inGame[order], card <= 3 ? 1 : 0);
    QCOMPARE(count.shareByChance, 3.0 / 27.0);
  }

  // Side by side from left to right, the table as wide as three cards and their gaps, in the
  // game's colour.
  const std::vector<windows::LaidCard> laid = windows::laySpread(*kept, 100);
  QCOMPARE(laid.size(), std::size_t(3));
  for (std::size_t i = 0; i < 3; ++i) {
    QCOMPARE(laid[i].position, int(i) + 1);
    QCOMPARE(laid[i].place.top(), laid[0].place.top());
    if (i > 0) QCOMPARE(laid[i].place.left() - laid[i - 1].place.right(), 12.5);
  }
  QCOMPARE(laid[0].name, QStringLiteral("Lame 1, première lame"));
  QCOMPARE(laid[2].name, QStringLiteral("Lame 3, troisième lame"));
  const QSizeF table = windows::tableSize(laid, 100);
  QCOMPARE(table, QSizeF(3 * 100 + 4 * 12.5, windows::cardHeight(100) + 2 * 12.5));
  const windows::CardImages faces = windows::cardImages(t.lancement);
  const QImage spread = windows::spreadImage(*kept, faces, 100);
  QCOMPARE(QColor(spread.pixel(2, 2)).name(),
           QStringLiteral("#%1").arg(engine::describe(engine::GameKind::ThreeCards).colour, 6, 16,
                                     QLatin1Char('0')));

  QVERIFY(windows::saveReadingAsPdf(QStringLiteral("trois.pdf"), {*kept, kept->texts}, faces));
  const QString text =
      run(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "trois.pdf", "-"}).simplified();
  for (const QString& expected :
       {QStringLiteral("Les Trois Lames"), QStringLiteral("D’où vous venez."),
        QStringLiteral("Première lame : Lame 01"), QStringLiteral("Troisième lame : Lame 03"),
        QStringLiteral("Paire 01 02")}) {
    QVERIFY2(text.contains(expected), qPrintable(expected));
  }
  const QStringList images = run(QStringLiteral("pdfimages"), {"-list", "trois.pdf"})
                                 .split('\n', Qt::SkipEmptyParts)
                                 .mid(2);
  QCOMPARE(images.size(), 1);
  const QStringList columns = images.first().simplified().split(' ');
  QCOMPARE(qRound(columns[3].toDouble() / columns[4].toDouble() * 100),
           qRound(table.width() / table.height() * 100));
}

void ThreeCardsScreenTest::keyboardAndScreenReader_data() {
  QTest::addColumn<int>("draws");
  QTest::addColumn<QStringList>("order");
  const QStringList cards{"Image1", "Image2", "Image3"};
  QTest::addRow("opening") << 0 << (QStringList{"Command1", "Command2"} << cards);
  QTest::addRow("two cards drawn") << 2 << (QStringList{"Command1", "Command2"} << cards);
  QTest::addRow("complete") << 3 << (QStringList{"Command4", "Command2"} << cards);
}

// Tab goes through the buttons, then the cards from left to right; a card names itself once face
// up and says where it lies; Enter on a card shows it enlarged; F6 goes into the reading text and
// back.
void ThreeCardsScreenTest::keyboardAndScreenReader() {
  QFETCH(int, draws);
  QFETCH(QStringList, order);
  Table t;
  t.open();
  QVERIFY(testsupport::activate(t.screen));
  QCOMPARE(focusName(), QStringLiteral("Command1"));
  for (int i = 0; i < draws; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QTRY_COMPARE(QApplication::activeWindow(), t.screen.data());
  QCOMPARE(focusName(), order.first());  // "Synthèse" takes the focus from "Tirage"

  QStringList seen{focusName()};
  for (qsizetype i = 1; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen << focusName();
  }
  QCOMPARE(seen, QStringList(order) << order.first());

  for (int k = 1; k <= 3; ++k) {
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(t.image(k));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name),
             k <= draws ? QStringLiteral("Lame %1").arg(k) : QStringLiteral("Lame face cachée"));
    QVERIFY(picture->text(QAccessible::Description).endsWith(QStringLiteral("position %1").arg(k)));
  }

  t.image(1)->setFocus();
  QTest::keyClick(t.image(1), Qt::Key_Return);
  windows::frmCarte* enlarged = t.windows.enlargedCardWindow();
  QCOMPARE(enlarged && enlarged->isVisible(), draws > 0);
  if (enlarged && enlarged->isVisible()) {
    QTRY_COMPARE(QApplication::activeWindow(), enlarged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!enlarged->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), t.screen.data());
  }
  QCOMPARE(focusName(), QStringLiteral("Image1"));
  QTest::keyClick(t.image(1), Qt::Key_F6);
  QTRY_COMPARE(QApplication::activeWindow(), &t.windows.readingWindow());
  QCOMPARE(QApplication::focusWidget(), t.windows.readingWindow().Text1());
  QTest::keyClick(t.windows.readingWindow().Text1(), Qt::Key_F6);
  QTRY_COMPARE(QApplication::activeWindow(), t.screen.data());
  QCOMPARE(focusName(), QStringLiteral("Image1"));
}

void ThreeCardsScreenTest::atEveryGameSize_data() {
  testsupport::addGameSizeRows(menus::fittingGameSizes(QSize(1280, 1024)));
}

void ThreeCardsScreenTest::atEveryGameSize() {
  QFETCH(int, percent);
  testsupport::passAtGameSize(percent, {"insideTheWorkArea"},
                              QStringLiteral("ThreeCardsScreenTest::insideTheWorkArea()"),
                              {QStringLiteral("VP_TEST_GAME_SIZE=%1").arg(percent)});
}

// The run of one row, at its size, and of this run at the desktop's: the screen at the top left of
// the work area and the reading window beside it, both inside it, every control within the
// screen's designed area.
void ThreeCardsScreenTest::insideTheWorkArea() {
  const int percent = qEnvironmentVariableIntValue("VP_TEST_GAME_SIZE");
  QCOMPARE(menus::runningGameSize(), percent == 0 ? 100 : percent);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  Table t;
  t.open();
  t.draw(1);
  const QRect screen = windows::outerFrame(t.screen);
  const QRect reading = windows::outerFrame(&t.windows.readingWindow());
  QVERIFY(area.contains(screen));
  QVERIFY(area.contains(reading));
  QCOMPARE(screen.topLeft(), area.topLeft());
  QCOMPARE(reading.topLeft(),
           QPoint(screen.right() + 1 - windows::px(windows::kReadingOverCross), area.top()));
  const QRect design = menus::designArea(t.screen)->rect();
  for (QWidget* control :
       menus::designArea(t.screen)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(design.contains(control->geometry()), qPrintable(control->objectName()));
  }
}

int main(int argc, char* argv[]) {
  menus::applyGameSize();
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  ThreeCardsScreenTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "ThreeCardsScreenTest.moc"
