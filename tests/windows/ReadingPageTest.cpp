// A reading laid out as a page: the spread drawn as it lay on the table with its cards named for
// screen readers, the texts under their headings with each card's role, paragraphs set apart
// evenly and never cut by a page, the search's words marked; the page saved as a PDF and read
// back with poppler's tools, the reading saved as plain text, where the save dialog opens, and
// the printer dialog.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <map>
#include <set>

#include "Fixtures.h"
#include "PageOutline.h"
#include "engine/GameDescription.h"
#include "engine/GameText.h"
#include "engine/Keys.h"
#include "journalview/SpreadView.h"
#include "windows/ReadingExport.h"
#include "windows/ReadingPage.h"
#include "windows/SavedNotice.h"
#include "windows/SpreadPicture.h"

namespace {

using engine::GameKind;
using engine::GameRecord;

// Builds Cross and Question games by hand and checks what the layout, the page, the saved files
// and the dialogs make of them. The helpers tie a card's position, number, name and colour
// together, so a test can tell which card it sees in a rectangle, a pixel or a line of text. The
// same records go through laySpread, pageDocument and the saving functions. The PDF tests read the
// file back with poppler's programs. The dialog tests set a timer before the blocking call, and
// the timer's code acts on the dialog while it is open.
const QStringList kNames{"La Santé",  "Le Pont", "Le Sage",   "La Roue",  "Le Soleil", "La Lune",
                         "Le Masque", "La Tour", "Le Fou",    "La Femme", "Le Monde",  "La Mort",
                         "Le Juge",   "La Clef", "Le Voyage", "La Reine"};

// Card n's picture: plain, in a colour of its own.
QColor faceColour(int card) {
  // 37 shares no factor with 360, so cards numbered below 360 each have their own hue: card 5 has
  // 185, card 12 has 444 - 360 = 84.
  return QColor::fromHsv((card * 37) % 360, 200, 200);
}

// The result is called with a card's number as the game keeps it, so "05" gives card 5's colour.
// std::stoi throws on text that does not start with a number.
windows::CardImages plainFaces() {
  return [](const std::string& number) {
    QPixmap face(203, 352);
    face.fill(faceColour(std::stoi(number)));
    return face;
  };
}

// A card's reading: its name and `lines` - 1 more paragraphs, each `length` sentences long.
std::string reading(const QString& name, int lines = 2, int length = 1) {
  // The words after the dash also serve as a marker: outline() recognises a card's meaning by
  // them, and the PDF test counts them. Changing them here means changing them there.
  std::string text = "\r\n" + name.toStdString() + " — ce que la lame dit de vous.";
  // Counting starts at 1 because the named line is the first paragraph: with `lines` at 20, the
  // last one is "numéro 19".
  for (int i = 1; i < lines; ++i) {
    text += "\r\n";
    for (int n = 0; n < length; ++n) {
      text += "Un conseil de plus, numéro " + std::to_string(i) + ". ";
    }
  }
  return text;
}

// The card at position `k`: card number k + 4, named from the list.
engine::ShownCard card(int k) {
  // Positions count from 1 and the list from 0, so k must lie between 1 and 16. card(1) is number
  // "05", "La Santé"; card(8) is number "12", "La Tour".
  return {k, engine::twoDigitNumber(k + 4), kNames[k - 1].toStdString()};
}

// A Cross as the game notes it; `complements`: the complement of card 3 after the synthesis and
// the synthesis shown again, under its own caption.
GameRecord crossGame(bool complements, int lines = 2, int length = 1) {
  GameRecord game{GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {}};
  const QStringList captions{"La Dominante de votre question.", "Désirs, Espoirs et craintes.",
                             "Les efforts à fournir, le travail à faire.",
                             "La voies de la providence.", "La Synthèse récapitulative."};
  const QStringList headings{
      "Première Lame, la Dominante de votre vie acuelle, ",
      "\r\nDeuxième Lame, vos désirs, vos espoirs et vos craintes. ",
      "\r\n\r\nLa Troisième Lame, le travail à accomplir, les efforts à fournnir. ",
      "\r\n\r\nQuatrième Lame, les événements proches, passés ou à venir. ",
      "\r\n\r\nLa cinquième Lame, ce qui doit arriver à plus ou moins long terme. "};
  // Gathers the readings of the five cards as the loop goes, so that the synthesis repeats word
  // for word what the separate texts say.
  std::string synthesis;
  for (int n = 1; n <= 5; ++n) {
    game.cards.push_back(card(n));
    const std::string read = reading(kNames[n - 1], lines, length);
    game.texts.push_back({captions[n - 1].toStdString(), read});
    // The extra line breaks after the third and fifth cards make the gaps uneven on purpose of the
    // data: the page must still set its paragraphs apart evenly.
    synthesis += headings[n - 1].toStdString() + "\r\n" + read + (n == 3 || n == 5 ? "\r\n" : "");
  }
  game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  if (complements) {
    // Position 8 is the complement of position 3: in a Cross, the complements of cards 1 to 3 have
    // positions 6 to 8.
    game.cards.push_back(card(8));
    game.texts.push_back(
        {"Complément de la troisième Lame", "\r\n" + reading(kNames[7], lines, length)});
    // The earlier synthesis was copied into the texts already and stays as it was. With
    // complements the game thus has eight texts: five cards, the synthesis at index 5, the
    // complement, and the longer synthesis. pageHeadingsAndRoles_data relies on these places.
    synthesis +=
        "\r\nComplément à la troisième Lame.\r\n" + reading(kNames[7], lines, length) + "\r\n";
    game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  }
  return game;
}

// A Question game: "Tirage", "Compléments", "Synthèse", as the game composes them.
GameRecord questionGame(bool married) {
  GameRecord game{GameKind::Question,
                  "2024-05-02 09:05:00",
                  {"Féminin", "Un procès", married ? "Marié" : "Célibataire"},
                  {},
                  {}};
  for (int k = 1; k <= 16; ++k) {
    // Without a marriage the situation card, position 3, is not there, nor its complement,
    // position 3 + 8 = 11. That leaves 14 cards out of 16.
    if (!married && (k == 3 || k == 11)) continue;
    game.cards.push_back(card(k));
  }
  const auto r = [](int k) { return reading(kNames[k - 1]); };
  // Positions 4 to 8, the five drawn cards. The three upper cards have no reading of their own;
  // their complements do, in the next text.
  const std::string drawn = "Première Lame.\r\n" + r(4) + "\r\nDeuxième Lame. \r\n" + r(5) +
                            "\r\n\r\nLa Troisième Lame. \r\n" + r(6) +
                            "\r\n\r\n\r\nQuatrième Lame. \r\n" + r(7) +
                            "\r\n\r\nCinquième Lame. \r\n" + r(8) + "\r\n";
  std::string complements =
      "Complément Lame supérieures.\r\n" + r(9) + "\r\nComplément Lames supérieures. \r\n" + r(10);
  if (married) complements += "\r\n\r\nComplément Lames supérieures. \r\n" + r(11) + "\r\n";
  complements += "\r\nComplément Première Lame.\r\n" + r(12) +
                 "\r\nComplément Deuxième Lame. \r\n" + r(13) +
                 "\r\n\r\nComplément Troisième Lame. \r\n" + r(14) + "\r\n" +
                 "\r\n\r\nComplément Quatrième Lame. \r\n" + r(15) +
                 "\r\n\r\nComplément Cinquième Lame. \r\n" + r(16) + "\r\n";
  // The first text comes again at the end. The page is expected to show two sections and each
  // reading once, so this repeat has to be dropped.
  game.texts = {{"Explication des Lames", drawn},
                {"Explication des Lames", complements},
                {"Explication des Lames", drawn}};
  return game;
}

// Whether `complement` lies just right of `card`, a little lower, clear of the row below.
bool besideAndLower(const QRectF& complement, const QRectF& card) {
  // For a card 100 wide the gap must lie between 0 and 25, both excluded, and the complement
  // starts lower by less than a quarter of the card's height.
  const qreal gap = complement.left() - card.right();
  return gap > 0 && gap < card.width() / 4 && complement.top() > card.top() &&
         complement.top() < card.top() + card.height() / 4;
}

windows::Reading wholeGame(const GameRecord& game) {
  return {game, game.texts};
}

// What a page says, block by block, following the cards' meaning paragraphs.
testsupport::PageOutline outline(const QTextDocument& document) {
  // The function passed tells which paragraphs are a card's meaning, by the marker that reading()
  // writes into its first line.
  return testsupport::pageOutline(document, [](const QString& text) {
    return text.contains(QStringLiteral(" — ce que la lame dit"));
  });
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that is not installed ends here as well. The empty text returned then makes the
  // caller's checks fail, with the warning to tell why.
  if (!process.waitForFinished() || process.exitCode() != 0) {
    qWarning("%s did not run (poppler-utils)", qPrintable(program));
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList roles(std::initializer_list<int> positions, const QStringList& table) {
  QStringList result;
  // Both lists are read from position - 1. Position 8 of the Cross gives "Complément de la
  // troisième lame : La Tour".
  for (int k : positions) result << table[k - 1] + QStringLiteral(" : ") + kNames[k - 1];
  return result;
}

// In the order of the positions, which roles() depends on: five cards, then the complements of the
// first three.
const QStringList kCrossRoles{"Première lame",
                              "Deuxième lame",
                              "Troisième lame",
                              "Quatrième lame",
                              "Cinquième lame",
                              "Complément de la première lame",
                              "Complément de la deuxième lame",
                              "Complément de la troisième lame"};
// Position k, from 1 to 8, has its complement at k + 8: "Première lame" is the fourth entry and
// its complement the twelfth.
const QStringList kQuestionRoles{"Lame du sexe",
                                 "Lame de la question",
                                 "Lame de la situation",
                                 "Première lame",
                                 "Deuxième lame",
                                 "Troisième lame",
                                 "Quatrième lame",
                                 "Cinquième lame",
                                 "Complément de la lame du sexe",
                                 "Complément de la lame de la question",
                                 "Complément de la lame de la situation",
                                 "Complément de la première lame",
                                 "Complément de la deuxième lame",
                                 "Complément de la troisième lame",
                                 "Complément de la quatrième lame",
                                 "Complément de la cinquième lame"};

// The Question game's two texts, which the game shows under the same caption, told apart.
const QStringList kQuestionSections{"Explication des Lames — le tirage",
                                    "Explication des Lames — les compléments"};

}  // namespace

// These three types are used as columns of test tables, which hold their cells as Qt meta types.
Q_DECLARE_METATYPE(engine::GameKind)
Q_DECLARE_METATYPE(engine::GameRecord)
Q_DECLARE_METATYPE(windows::Reading)

class ReadingPageTest : public QObject {
  Q_OBJECT

 private slots:
  void crossLiesAsACross();
  void questionUpperCardsAboveTheDrawnOnes();
  void spreadPictureShowsEachCardAtItsPlace();
  void everyGameLiesOnItsPlaces_data();
  void everyGameLiesOnItsPlaces();
  void spreadViewNamesEachCard();
  void pageHeadingsAndRoles_data();
  void pageHeadingsAndRoles();
  void searchedWordsAreMarked_data();
  void searchedWordsAreMarked();
  void paragraphsAreNotCutByAPage();
  void pdfHoldsTheSpreadAndTheTexts();
  void pdfPagesNumberedNoHeadingAtTheirFoot_data();
  void pdfPagesNumberedNoHeadingAtTheirFoot();
  void textIsSavedAsPlainUtf8();
  void saveDialogOpensInTheDocumentsFolder_data();
  void saveDialogOpensInTheDocumentsFolder();
  void printDialogAsksForAnA4Printer();
  void readingNamedByItsGameAndDay_data();
  void readingNamedByItsGameAndDay();
  void saveProposesTheNameInTheChosenKindAndTellsTheFile();
  void printingToAFileProposesTheReadingsName();
};

void ReadingPageTest::crossLiesAsACross() {
  GameRecord game = crossGame(true);
  // Added after card 8, so the cards are not in the order of their positions. The places are
  // looked up by position below, whatever order they come in.
  game.cards.push_back(card(6));
  std::map<int, QRectF> at;
  for (const windows::LaidCard& laid : windows::laySpread(game, 100))
    at[laid.position] = laid.place;
  // The five cards of the cross and the two complements, at positions 6 and 8.
  QCOMPARE(at.size(), std::size_t(7));
  // 1 above 2 above 3, 4 on the left of 2 and 5 on its right.
  QCOMPARE(at[1].center().x(), at[2].center().x());
  QCOMPARE(at[3].center().x(), at[2].center().x());
  QVERIFY(at[1].bottom() < at[2].top() && at[2].bottom() < at[3].top());
  QCOMPARE(at[4].center().y(), at[2].center().y());
  QCOMPARE(at[5].center().y(), at[2].center().y());
  QVERIFY(at[4].right() < at[2].left() && at[2].right() < at[5].left());
  // The complements of the first and third cards on their left, level with them, side by side,
  // as the Cross lays them.
  for (const auto& [complement, completed] : {std::pair{6, 1}, std::pair{8, 3}}) {
    QCOMPARE(at[complement].top(), at[completed].top());
    // The gap between neighbours is an eighth of a card's width: 100 / 8 = 12.5.
    QCOMPARE(at[completed].left() - at[complement].right(), 12.5);
  }
  // No complement asked for: the cross alone, three cards wide, the cards yet to come face down.
  GameRecord three = crossGame(false);
  // Leaves the game as it stands after the third card is drawn.
  three.cards.resize(3);
  const auto laid = windows::laySpread(three, 100);
  // The two places not yet filled are laid too, but the complements, which nobody asked for, take
  // none.
  QCOMPARE(laid.size(), std::size_t(5));
  // Three columns with a gap between them and at both edges: 300 + 50 = 350.
  QCOMPARE(windows::tableSize(laid, 100).width(), 3 * 100 + 4 * 12.5);
  QVERIFY(!laid[3].card && !laid[4].card);
  // A face down card is named by its role alone, without giving away a number or a name.
  QCOMPARE(laid[3].name, QStringLiteral("Lame face cachée, quatrième lame"));
  QCOMPARE(laid[0].name, QStringLiteral("Lame 5 : La Santé, première lame"));
}

void ReadingPageTest::questionUpperCardsAboveTheDrawnOnes() {
  for (const bool married : {true, false}) {
    const GameRecord game = questionGame(married);
    std::map<int, QRectF> at;
    for (const windows::LaidCard& laid : windows::laySpread(game, 100)) {
      at[laid.position] = laid.place;
    }
    QCOMPARE(at.size(), std::size_t(married ? 16 : 14));
    QCOMPARE(at.contains(3), married);
    for (int upper = 1; upper <= 3; ++upper) {
      // Besides skipping the missing situation card, this keeps at[] from adding an empty
      // rectangle for it.
      if (!at.contains(upper)) continue;
      QVERIFY(at[upper].bottom() < at[4].top());
      // Cards 1 to 3 have their complements at 9 to 11.
      QVERIFY(besideAndLower(at[upper + 8], at[upper]));
    }
    for (int drawn = 4; drawn <= 8; ++drawn) {
      QCOMPARE(at[drawn].top(), at[4].top());
      if (drawn > 4) QVERIFY(at[drawn].left() > at[drawn - 1].right());
      QVERIFY(besideAndLower(at[drawn + 8], at[drawn]));
      // at[drawn + 7] is the complement of the card before: for card 5 it is position 12, which
      // completes card 4. Each card must start clear of that complement.
      if (drawn > 4) QVERIFY(at[drawn].left() > at[drawn + 7].right());
    }
    // The upper cards above the second to fourth drawn cards.
    QCOMPARE(at[1].left(), at[5].left());
    QCOMPARE(at[2].left(), at[6].left());
  }
}

void ReadingPageTest::spreadPictureShowsEachCardAtItsPlace() {
  const GameRecord game = crossGame(true);
  const QImage image = windows::spreadImage(game, plainFaces(), 100);
  QCOMPARE(image.size(), windows::tableSize(windows::laySpread(game, 100), 100).toSize());
  // Two pixels in from the corner lies within the margin of 12.5, so the bare table shows there.
  QCOMPARE(image.pixel(2, 2), windows::tableColour(GameKind::Cross).rgb());
  for (const windows::LaidCard& laid : windows::laySpread(game, 100)) {
    // Reading `card` without a check holds because this game fills each place that is laid. A game
    // still under way has places with no card.
    const int number = std::stoi(laid.card->number);
    // plainFaces() paints a face in one colour, so the pixel at its centre is enough to tell which
    // card was drawn there.
    QCOMPARE(image.pixel(laid.place.center().toPoint()), faceColour(number).rgb());
  }
  // A record with no cards gives a null image rather than an empty table.
  QVERIFY(windows::spreadImage(GameRecord{}, plainFaces(), 100).isNull());
}

void ReadingPageTest::everyGameLiesOnItsPlaces_data() {
  QTest::addColumn<GameKind>("kind");
  // The rows come from the list of games itself, so a game added to it is tested without a change
  // here.
  for (const engine::GameDescription* game : engine::allGames()) {
    QTest::newRow(std::string(game->code).c_str()) << game->kind;
  }
}

// Every game described, a card at each of its places: each card on the same side of every other
// one as their places, none over another, the table as wide as the columns it fills.
void ReadingPageTest::everyGameLiesOnItsPlaces() {
  QFETCH(GameKind, kind);
  const engine::GameDescription& description = engine::describe(kind);
  GameRecord game{kind, "2024-05-01 14:03:27", {}, {}, {}};
  for (const engine::SpreadPlace& place : description.places) {
    // The position serves as the number too; the layout is what matters here, not the faces.
    game.cards.push_back({place.position, engine::twoDigitNumber(place.position), "Une lame"});
  }
  constexpr qreal kWidth = 100;
  const std::vector<windows::LaidCard> laid = windows::laySpread(game, kWidth);
  QCOMPARE(laid.size(), description.places.size());
  const QRectF table(QPointF(0, 0), windows::tableSize(laid, kWidth));
  std::set<int> columns;
  for (const windows::LaidCard& card : laid) {
    const engine::SpreadPlace* place = description.place(card.position);
    // A set, because several cards share a column and the table's width depends on the number of
    // different ones.
    columns.insert(place->column);
    QVERIFY(table.contains(card.place));
    // Every pair is met twice, once from each side, so a condition written for one direction
    // covers both.
    for (const windows::LaidCard& other : laid) {
      if (other.position == card.position) continue;
      const QString pair = QStringLiteral("%1 and %2").arg(card.position).arg(other.position);
      const engine::SpreadPlace* otherPlace = description.place(other.position);
      QVERIFY2(!card.place.intersects(other.place), qPrintable(pair));
      // Compares two yes or no answers. Cards of the same column must answer no from both sides,
      // which is possible only when their left edges are equal.
      QVERIFY2((card.place.left() < other.place.left()) == (place->column < otherPlace->column),
               qPrintable(pair));
      // Only a lower row is checked. Cards of one row need not be level, as a complement may lie a
      // little lower than its card.
      if (place->row < otherPlace->row) {
        QVERIFY2(card.place.bottom() < other.place.top(), qPrintable(pair));
      }
    }
  }
  const auto count = static_cast<qreal>(columns.size());
  // With n columns there are n + 1 gaps of an eighth of a card: 3 columns of 100 make 300 + 4 x
  // 12.5 = 350.
  QCOMPARE(table.width(), count * kWidth + (count + 1) * kWidth / 8);
}

void ReadingPageTest::spreadViewNamesEachCard() {
  journalview::SpreadView view;
  view.resize(600, 400);
  // The view is never shown here, so its cards must have their places, names and pictures without
  // waiting for a window to appear.
  view.setSpread(questionGame(false), plainFaces());
  QStringList names;
  for (QLabel* card : view.cards()) {
    names << card->accessibleName();
    // A picture to screen readers, named after its card and role.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), card->accessibleName());
    QVERIFY(view.rect().contains(card->geometry()));
    QVERIFY(!card->pixmap().isNull());
  }
  // The game of a single person, with positions 3 and 11 left out.
  QCOMPARE(names.size(), 14);
  // Position 1 holds card number 1 + 4 = 5, the first of the names.
  QCOMPARE(names.first(), QStringLiteral("Lame 5 : La Santé, lame du sexe"));
  QVERIFY(names.contains(QStringLiteral("Lame 8 : La Roue, première lame")));
  QVERIFY(
      names.contains(QStringLiteral("Lame 14 : La Femme, complément de la lame de la question")));
}

void ReadingPageTest::pageHeadingsAndRoles_data() {
  QTest::addColumn<GameRecord>("game");
  QTest::addColumn<QStringList>("sections");
  QTest::addColumn<QStringList>("roles");
  // The synthesis holds all five readings already, so the sections of the separate cards are not
  // expected beside it.
  QTest::newRow("cross") << crossGame(false) << QStringList{"La Synthèse récapitulative."}
                         << roles({1, 2, 3, 4, 5}, kCrossRoles);
  QTest::newRow("cross with a complement")
      << crossGame(true) << QStringList{"La Synthèse récapitulative."}
      << roles({1, 2, 3, 4, 5, 8}, kCrossRoles);
  GameRecord alone = crossGame(true);
  // Index 5 is the first synthesis, after the five cards' texts; the next line takes away the
  // longer one at the end. What stays is the six separate texts, each a section of its own. The
  // fifth card's own text also bears the synthesis's caption, which is why that caption is still
  // expected.
  alone.texts.erase(alone.texts.begin() + 5);  // no synthesis asked for
  alone.texts.pop_back();
  QTest::newRow("cross without synthesis")
      << alone
      << QStringList{"La Dominante de votre question.",
                     "Désirs, Espoirs et craintes.",
                     "Les efforts à fournir, le travail à faire.",
                     "La voies de la providence.",
                     "La Synthèse récapitulative.",
                     "Complément de la troisième Lame"}
      << roles({1, 2, 3, 4, 5, 8}, kCrossRoles);
  // The roles start at position 4 because the three upper cards have no reading in the texts.
  QTest::newRow("married question")
      << questionGame(true) << kQuestionSections
      << roles({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, kQuestionRoles);
  QTest::newRow("single question")
      << questionGame(false) << kQuestionSections
      << roles({4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}, kQuestionRoles);
}

void ReadingPageTest::pageHeadingsAndRoles() {
  QFETCH(GameRecord, game);
  QFETCH(QStringList, sections);
  QFETCH(QStringList, roles);
  const auto document = windows::pageDocument(wholeGame(game), plainFaces());
  testsupport::PageOutline page = outline(*document);
  QCOMPARE(page.sections, sections);
  QCOMPARE(page.roles, roles);
  // Each card's reading once, the synthesis included.
  QCOMPARE(page.paragraphs.size(), roles.size());
  // removeDuplicates returns how many it took out, so 0 means that no reading came twice, even
  // though the game's texts repeat them.
  QCOMPARE(page.paragraphs.removeDuplicates(), 0);
  // Set apart evenly: the same margins everywhere, no empty line from the composed texts.
  for (const auto& margins : page.paragraphMargins)
    QCOMPARE(margins, page.paragraphMargins.first());
  QVERIFY(page.paragraphMargins.first().second > 0);
  QCOMPARE(page.emptyBlocks, 0);
  // The game, its date and its spread first.
  QCOMPARE(document->begin().text(),
           QString::fromStdString(std::string(engine::gameName(game.game))));
  QVERIFY(document->toPlainText().contains(QStringLiteral("Tirage du ")));
  // The page's picture is kept in the document under this name. If the two no longer agree, the
  // lookup gives nothing.
  QVERIFY(!document->resource(QTextDocument::ImageResource, QUrl("spread:tirage")).isNull());
}

void ReadingPageTest::searchedWordsAreMarked_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("found");
  QTest::addColumn<QStringList>("marked");
  // The words come back as the text writes them, not as they were searched.
  QTest::newRow("accents and case aside") << "La Santé, la santé et Sans souci"
                                          << "SANTE" << QStringList{"Santé", "santé"};
  QTest::newRow("start of a longer word") << "Le Soleil brille, soleils"
                                          << "sol" << QStringList{"Soleil", "soleils"};
  QTest::newRow("not inside a word") << "Le parasol"
                                     << "sol" << QStringList{};
  // The marks follow the order of the text: "Lune" comes first although "pont" was typed first.
  QTest::newRow("two words") << "La Lune et le Pont"
                             << "pont lune" << QStringList{"Lune", "Pont"};
}

void ReadingPageTest::searchedWordsAreMarked() {
  QFETCH(QString, text);
  QFETCH(QString, found);
  QFETCH(QStringList, marked);
  QTextDocument document;
  // A background is the one sign of a mark that survives in the document, so the style gives one
  // to the marked spans and the loop below looks for it.
  document.setDefaultStyleSheet(QStringLiteral("span.found { background-color: #FFE066; }"));
  document.setHtml(windows::markedHtml(text, windows::searchWords(found)));
  // Marking must not add or lose a character.
  QCOMPARE(document.toPlainText(), text);
  QStringList seen;
  // Walks the first block only, which is enough as the rows' texts are single lines.
  for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it) {
    if (it.fragment().charFormat().background().style() != Qt::NoBrush) {
      seen << it.fragment().text();
    }
  }
  QCOMPARE(seen, marked);

  // In a page, the words found are marked in the texts and in the cards' names.
  const auto page = windows::pageDocument(wholeGame(crossGame(false)), plainFaces(), "Sage");
  int marks = 0;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().background().style() == Qt::NoBrush) continue;
      QCOMPARE(it.fragment().text(), QStringLiteral("Sage"));
      ++marks;
    }
  }
  QCOMPARE(marks, 2);  // the third card's role and its reading
}

void ReadingPageTest::paragraphsAreNotCutByAPage() {
  // Each card has three paragraphs of eight sentences after its named line, enough to reach many
  // page ends.
  const auto document = windows::pageDocument(wholeGame(crossGame(true, 4, 8)), plainFaces());
  // Without a margin, a height in the document divided by 500 gives the page it falls on, as the
  // checks below assume.
  document->setDocumentMargin(0);
  const qreal height = 500;
  document->setPageSize(QSizeF(400, height));
  // Must come after the page size is set: the width decides where lines break, and so which
  // paragraphs would cross a page's end.
  windows::keepParagraphsWhole(*document, height);
  QVERIFY(document->pageCount() > 3);
  int moved = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QRectF place = document->documentLayout()->blockBoundingRect(block);
    const QTextLayout* lines = block.layout();
    // Measured from the first line to the last one, because the block's own rectangle may also
    // take in space around the text.
    const qreal top = place.top() + lines->lineAt(0).y();
    const qreal bottom = place.top() + lines->lineAt(lines->lineCount() - 1).rect().bottom();
    if (bottom - top > height / 2) continue;  // the spread's picture, longer than half a page
    // One less at the bottom, so that a paragraph ending exactly at 500 still counts on the first
    // page: 499 / 500 gives 0.
    QVERIFY2(int(top / height) == int((bottom - 1) / height), qPrintable(block.text()));
    // A heading on the same page as what follows it.
    if (block.blockFormat().headingLevel() > 0) {
      const qreal next = document->documentLayout()->blockBoundingRect(block.next()).top() +
                         block.next().layout()->lineAt(0).y();
      QVERIFY2(int(top / height) == int(next / height), qPrintable(block.text()));
    }
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++moved;
  }
  // Shows that some paragraph really had to be sent to the next page; otherwise the loop would
  // pass without having tested anything.
  QVERIFY(moved > 0);
}

void ReadingPageTest::pdfHoldsTheSpreadAndTheTexts() {
  testsupport::ScratchDirectory scratch;
  // Twenty paragraphs a card make the reading run over several pages and give the "numéro 19"
  // sought below.
  const GameRecord game = crossGame(true, 20);
  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", wholeGame(game), plainFaces()));
  const QString text = run(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "lecture.pdf", "-"});
  const QString flat = text.simplified();
  for (const QString& expected :
       {QStringLiteral("La Croix"), QStringLiteral("Tirage du 01/05/2024 à 14:03"),
        QStringLiteral("La Synthèse récapitulative."), QStringLiteral("Première lame : La Santé"),
        QStringLiteral("Complément de la troisième lame : La Tour"),
        QStringLiteral("Le Soleil — ce que la lame dit de vous."),
        QStringLiteral("Un conseil de plus, numéro 19.")}) {
    QVERIFY2(flat.contains(expected), qPrintable(expected));
  }
  // The reading stands in both syntheses and in a text of its own, but must be printed once.
  QCOMPARE(flat.count(QStringLiteral("La Santé — ce que la lame dit de vous.")), 1);
  const QString info = run(QStringLiteral("pdfinfo"), {"lecture.pdf"});
  QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
  QVERIFY(info.contains(QRegularExpression("Pages:\\s+[2-9]")));
  // The spread: one picture on the first page, as wide as the cross and its complement.
  const QStringList images = run(QStringLiteral("pdfimages"), {"-list", "lecture.pdf"})
                                 .split('\n', Qt::SkipEmptyParts)
                                 .mid(2);
  QCOMPARE(images.size(), 1);
  // The columns used are the page (0), the width (3) and the height (4), in pixels.
  const QStringList columns = images.first().simplified().split(' ');
  QCOMPARE(columns[0], QStringLiteral("1"));  // page 1
  const QSizeF table = windows::tableSize(windows::laySpread(game, 100), 100);
  QVERIFY(columns[3].toInt() > 300);
  // Proportions compared in whole hundredths, since the picture is drawn larger than the table
  // laid here at 100 a card.
  QCOMPARE(qRound(columns[3].toDouble() / columns[4].toDouble() * 100),
           qRound(table.width() / table.height() * 100));
  // Rendered, the first page shows the first card's colour.
  run(QStringLiteral("pdftoppm"),
      {"-r", "50", "-f", "1", "-l", "1", "-png", "lecture.pdf", "page"});
  // The number in the file's name may be padded with zeros, hence the pattern. With no file,
  // value(0) is an empty name and the image is null.
  const QImage page(QDir().entryList({"page*.png"}).value(0));
  QVERIFY(!page.isNull());
  // The picture is kept as JPEG: its colours come back within a few steps.
  const auto near = [](const QColor& seen, const QColor& colour) {
    // The differences in red, green and blue are added up and must stay below 16: 5 + 5 + 5
    // passes, 6 + 5 + 5 does not.
    return std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
               std::abs(seen.blue() - colour.blue()) <
           16;
  };
  bool santé = false;
  // Starts beyond the right edge, and `right` before the left one, so if the table's colour is
  // never met, right > left fails.
  int left = page.width();
  int right = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      // Card number 5 lies at position 1, so its colour shows that the faces were drawn and not
      // just the table.
      santé = santé || near(page.pixelColor(x, y), faceColour(5));
      if (near(page.pixelColor(x, y), windows::tableColour(GameKind::Cross))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  QVERIFY(santé);
  // Centred: the table as far from the page's left edge as from its right one.
  QVERIFY(right > left);
  // On a page 413 pixels wide, a table from 50 to 362 leaves 50 on each side, as 413 - 1 - 362 =
  // 50. Two pixels of difference are allowed.
  QVERIFY2(std::abs(left - (page.width() - 1 - right)) <= 2,
           qPrintable(QStringLiteral("%1 to %2 of %3").arg(left).arg(right).arg(page.width())));
  QVERIFY(!windows::saveReadingAsPdf("no-such-folder/lecture.pdf", wholeGame(game), plainFaces()));
}

void ReadingPageTest::pdfPagesNumberedNoHeadingAtTheirFoot_data() {
  QTest::addColumn<GameRecord>("game");
  // Readings of several lengths, so that the pages end at many places: among them, after a
  // heading and a line whose next paragraph a page cannot hold.
  for (const auto& [lines, length] :
       {std::pair{2, 1}, std::pair{2, 7}, std::pair{3, 4}, std::pair{3, 13}, std::pair{4, 14},
        std::pair{5, 5}, std::pair{6, 13}, std::pair{9, 12}}) {
    // The first number is the paragraphs of each card, its named line included; the second is the
    // sentences in each of the others.
    QTest::addRow("cross, %d paragraphs of %d sentences", lines, length)
        << crossGame(true, lines, length);
  }
  QTest::newRow("married question") << questionGame(true);
}

// The PDF read back with pdftotext: each page numbered "n / N" at its foot, the game's title on
// the first page only, every heading followed on its page by lines of what it heads, and the
// Question game's two texts under headings of their own.
void ReadingPageTest::pdfPagesNumberedNoHeadingAtTheirFoot() {
  QFETCH(GameRecord, game);
  testsupport::ScratchDirectory scratch;
  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", wholeGame(game), plainFaces()));
  // The page count is taken from pdfinfo, to be held against both the text's pages and the numbers
  // at their feet.
  const QRegularExpressionMatch count =
      QRegularExpression("Pages:\\s+(\\d+)").match(run(QStringLiteral("pdfinfo"), {"lecture.pdf"}));
  QVERIFY(count.hasMatch());
  const int pages = count.captured(1).toInt();
  // The headings, as the page lays them out.
  const auto document = windows::pageDocument(wholeGame(game), plainFaces());
  // Put in the same simplified form as the lines read back, so that the two can be compared
  // directly.
  QSet<QString> headings;  // but the game's title, over its date
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 1) headings.insert(block.text().simplified());
  }
  // pdftotext ends a page with a form feed, so the split leaves an empty string after the last
  // page.
  QStringList read = run(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "lecture.pdf", "-"})
                         .normalized(QString::NormalizationForm_KC)  // no ligatures
                         .split('\f');
  // Takes out that last empty string. A page without any text would go as well, and the count
  // below would then fail.
  read.removeAll(QString());
  QCOMPARE(read.size(), pages);
  const QString title = QString::fromUtf8(engine::gameName(game.game));
  int titles = 0;
  QSet<QString> seen;
  for (int number = 1; number <= pages; ++number) {
    QStringList lines = read[number - 1].split('\n', Qt::SkipEmptyParts);
    const QString where = QStringLiteral("page %1").arg(number);
    QVERIFY2(!lines.isEmpty(), qPrintable(where));
    // Taken out of the lines, so that the page number is not counted as text under a heading.
    const QString foot = lines.takeLast().simplified();
    // The spaces around the stroke are optional because the reading back may lose them: "2 / 5"
    // and "2/5" both pass.
    QVERIFY2(QRegularExpression(QStringLiteral("^%1 ?/ ?%2$").arg(number).arg(pages))
                 .match(foot)
                 .hasMatch(),
             qPrintable(where + ": " + foot));
    // Counts lines that are the title alone; a sentence that mentions the game does not count.
    titles += static_cast<int>(lines.count(title));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString line = lines[i].simplified();
      if (!headings.contains(line)) continue;
      seen.insert(line);
      // Of several headings in a row, the last one is checked for text. The ones above it are then
      // kept on the page with it.
      if (headings.contains(lines.value(i + 1).simplified())) continue;
      // Two lines at least of what the headings head, on their page.
      qsizetype text = i + 1;
      while (text < lines.size() && !headings.contains(lines[text].simplified())) ++text;
      QVERIFY2(text - i - 1 >= 2, qPrintable(where + ": " + line));
    }
  }
  QCOMPARE(titles, 1);
  // Fails too when a heading was not recognised, for instance because the page broke it over two
  // lines, so that none goes unchecked.
  QCOMPARE(seen, headings);
}

void ReadingPageTest::textIsSavedAsPlainUtf8() {
  testsupport::ScratchDirectory scratch;
  const windows::Reading reading = wholeGame(crossGame(true));
  const QString text = windows::readingText(reading);
  // The saved file and the text the engine composes for the same game must not drift apart.
  QCOMPARE(text, QString::fromStdString(engine::gameText(&*reading.game, reading.game->texts)));
  QVERIFY(windows::saveReadingAsText("lecture.txt", text));
  const std::string bytes = testsupport::readFile("lecture.txt");
  QCOMPARE(bytes, text.toStdString());
  QVERIFY(bytes.find("Complément") != std::string::npos);  // é as two UTF-8 bytes
  // The game's texts part their lines with "\r\n"; the file has plain "\n".
  QVERIFY(bytes.find('\r') == std::string::npos);
  // No text of this game holds "<", so finding one would mean that the page's markup got into the
  // file.
  QVERIFY(bytes.find("<") == std::string::npos);
  QVERIFY(!windows::saveReadingAsText("no-such-folder/lecture.txt", text));
}

void ReadingPageTest::saveDialogOpensInTheDocumentsFolder_data() {
  QTest::addColumn<bool>("documents");
  QTest::newRow("documents folder") << true;
  QTest::newRow("no documents folder: home") << false;
}

void ReadingPageTest::saveDialogOpensInTheDocumentsFolder() {
  QFETCH(bool, documents);
  testsupport::ScratchDirectory scratch;
  const QString home = QDir::currentPath() + QStringLiteral("/home");
  QDir().mkpath(home);
  // Qt looks up the Documents folder from these two variables. Both are set here so that the
  // folders of whoever runs the test play no part.
  testsupport::EnvironmentVariable homeVariable("HOME", home.toUtf8().constData());
  testsupport::EnvironmentVariable config("XDG_CONFIG_HOME",
                                          (home + "/.config").toUtf8().constData());
  if (documents) QDir(home).mkdir(QStringLiteral("Documents"));
  const QString expected = documents ? home + QStringLiteral("/Documents") : home;
  QCOMPARE(windows::savingFolder(), expected);
  QString opened;
  // The timer is set first because askAndSaveReading blocks in the dialog's own event loop, where
  // the timer then fires. Without reject() the call would not return.
  QTimer::singleShot(0, [&opened] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    opened = dialog->directory().absolutePath();
    dialog->reject();
  });
  windows::askAndSaveReading(nullptr, wholeGame(crossGame(false)), plainFaces());
  QCOMPARE(opened, expected);
}

// The printer dialog comes from the printing module, loaded when first asked for: titled, on A4.
void ReadingPageTest::printDialogAsksForAnA4Printer() {
  QString title;
  // Starts at a size other than A4, so the check fails if the dialog was never seen.
  QPageSize::PageSizeId pageSize = QPageSize::Custom;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    pageSize = dialog->printer()->pageLayout().pageSize().id();
    dialog->reject();
  });
  windows::askAndPrintReading(nullptr, wholeGame(crossGame(false)), plainFaces());
  QCOMPARE(title, QStringLiteral("Imprimer la lecture"));
  QCOMPARE(pageSize, QPageSize::A4);
}

void ReadingPageTest::readingNamedByItsGameAndDay_data() {
  QTest::addColumn<windows::Reading>("reading");
  QTest::addColumn<QString>("name");
  const GameRecord cross = crossGame(false);
  GameRecord question = questionGame(false);
  // One second before midnight: the name must keep the day as it was noted, the 19th.
  question.playedAt = "2026-12-19 23:59:59";
  GameRecord laid = cross;
  // Set apart from the first row by this flag alone, which must leave the name unchanged.
  laid.laid = true;
  const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
  GameRecord undated = cross;
  undated.playedAt.clear();
  QTest::newRow("Cross") << wholeGame(cross) << "La Croix du 01-05-2024";
  QTest::newRow("Question") << wholeGame(question) << "Les Questions du 19-12-2026";
  QTest::newRow("cards laid: the game's name") << wholeGame(laid) << "La Croix du 01-05-2024";
  QTest::newRow("no date kept: today") << wholeGame(undated) << "La Croix du " + today;
  // With no game there is neither a game's name nor a date, so the program's name and the current
  // day stand in.
  QTest::newRow("outside any game")
      << windows::Reading{std::nullopt, cross.texts} << "Le Jeu Valpernoise du " + today;
}

void ReadingPageTest::readingNamedByItsGameAndDay() {
  QFETCH(windows::Reading, reading);
  QFETCH(QString, name);
  QCOMPARE(windows::readingFileName(reading), name);
}

// The dialog proposes the reading's name as text; choosing PDF in it turns the name's ending to
// ".pdf"; the file is written there, and a notice at the bottom of the window names it, without
// the focus, for screen readers too, and goes by itself.
void ReadingPageTest::saveProposesTheNameInTheChosenKindAndTellsTheFile() {
  testsupport::ScratchDirectory scratch;
  const QString home = QDir::currentPath() + QStringLiteral("/home");
  // mkpath makes the folders missing on the way as well, so "home" itself is made here.
  QDir(home).mkpath(QStringLiteral("Documents"));
  testsupport::EnvironmentVariable homeVariable("HOME", home.toUtf8().constData());
  testsupport::EnvironmentVariable config("XDG_CONFIG_HOME",
                                          (home + "/.config").toUtf8().constData());
  QWidget window;
  window.resize(400, 300);
  auto* control = new QLineEdit(&window);
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  control->setFocus();

  QString proposed;
  QString switched;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // The names Qt gives to the parts of its own file dialog. Another kind of dialog would lack
    // them, and it is then closed rather than left blocking the test.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!name || !kinds) return dialog->reject();
    proposed = name->text();
    // Moves the closed list to its next kind, PDF, as a player would with the keyboard. The name
    // has to change at once, before it is read again.
    QTest::keyClick(kinds, Qt::Key_Down);
    switched = name->text();
    QTest::keyClick(name, Qt::Key_Return);
  });
  // Returns once the timer's code has pressed Return, so the file and the notice can be checked
  // straight after.
  windows::askAndSaveReading(control, wholeGame(crossGame(false)), plainFaces());
  QCOMPARE(proposed, QStringLiteral("La Croix du 01-05-2024.txt"));
  QCOMPARE(switched, QStringLiteral("La Croix du 01-05-2024.pdf"));
  QFile saved(home + QStringLiteral("/Documents/La Croix du 01-05-2024.pdf"));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // The first five bytes of a PDF: the name's new ending alone would not show that the format
  // changed with it.
  QVERIFY(saved.read(5) == "%PDF-");

  auto* notice = window.findChild<QLabel*>(QStringLiteral("savedNotice"));
  QVERIFY(notice && notice->isVisible());
  QCOMPARE(
      notice->text(),
      QStringLiteral(
          "«\u00a0La Croix du 01-05-2024.pdf\u00a0» est enregistré dans «\u00a0Documents\u00a0»."));
  QVERIFY(window.rect().contains(notice->geometry()));
  // In a window 300 high the notice must end below 225, in its lowest quarter.
  QVERIFY(notice->geometry().bottom() > window.height() * 3 / 4);
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
  QVERIFY(told);
  QCOMPARE(told->role(), QAccessible::Notification);
  QCOMPARE(told->text(QAccessible::Name), notice->text());
  // The notice has to be gone as an object, not just hidden, within twice the time it is meant to
  // stay.
  QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QLabel*>(QStringLiteral("savedNotice")),
                           windows::kSavedNoticeTime * 2);
}

// The printer dialog's file, for printing to a PDF, is named as a saved reading.
void ReadingPageTest::printingToAFileProposesTheReadingsName() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QSKIP("Qt's printer dialog proposes a file name on X11 only (windows.ReadingPage.x11)");
  }
  QString proposed;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // The field is known by its content, a name ending in ".pdf". If none has one, `proposed`
    // stays empty and the comparison fails.
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->text().endsWith(QStringLiteral(".pdf"))) proposed = edit->text();
    }
    dialog->reject();
  });
  windows::askAndPrintReading(nullptr, wholeGame(questionGame(false)), plainFaces());
  // Only the file's name is compared, as the dialog may put a folder before it.
  QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Les Questions du 02-05-2024.pdf"));
}

// Makes a QApplication before the tests run, which the widgets, pixmaps and dialogs used here
// need.
QTEST_MAIN(ReadingPageTest)
#include "ReadingPageTest.moc"
