// The journal from the player's side: games played through the real screens kept with exactly
// the cards and texts shown, the journal window (list, search, deletions, "stop keeping"), a game
// whose cards were laid shown and found as such, Ctrl+J, the reading as it is saved, and saving
// as text and PDF read back.

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CardFiles.h"
#include "Fixtures.h"
#include "PageOutline.h"
#include "QtTestSupport.h"
#include "ScriptedRankAsker.h"
#include "app/Program.h"
#include "cross/frmCroix.h"
#include "engine/GameText.h"
#include "engine/Lancement.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journalview/CalendarPage.h"
#include "journalview/JournalWindow.h"
#include "journalview/SpreadView.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/ReadingExport.h"
#include "windows/WindowPlacement.h"

namespace {

using engine::GameRecord;
using engine::ShownCard;
using engine::ShownText;

// Counts the rows the model holds at this moment. The model reads a long journal in steps, so this
// can be less than the number of games found until canFetchMore turns false, as
// listReadsTheGamesAsItScrolls shows.
int rows(const QListView* list) {
  return list->model()->rowCount();
}

// Reads a row through the model, not from the painted view, so the result is the full string even
// where the view cuts it with "…". Passing another role gives the tooltip or the text for screen
// readers.
QString rowText(const QListView* list, int row, int role = Qt::DisplayRole) {
  return list->model()->index(row, 0).data(role).toString();
}

// Goes through the current index rather than a mouse click, so the row need not be scrolled into
// view, while the window is still told of the change and shows that entry.
void chooseRow(QListView* list, int row) {
  list->setCurrentIndex(list->model()->index(row, 0));
}

// Searches the whole tree of children by object name. A missing button ends the test program
// through qFatal, because the callers use the result at once without testing it for null.
QAbstractButton* button(QWidget* window, const QString& name) {
  auto* found = window->findChild<QAbstractButton*>(name);
  if (!found) qFatal("no button %s", qPrintable(name));
  return found;
}

// Clicks an option button on its round mark, a push button anywhere.
void click(QAbstractButton* control) {
  // QTest would otherwise click the centre of the widget. A Qt option button takes clicks only on
  // its mark and label, so on a wide one with a short label the centre can fall outside. Six
  // pixels from the left edge at half height lies on the mark, and inside a push button as well.
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// The program as main() runs it, with its journal, in a scratch folder that is also its home.
class Run {
 public:
  enum class Data { Made, Shipped };  // a knowledge base and pictures made here, or the game's

  // The environment variables are set in the initialiser list, before the body calls
  // defaultJournalFile, so the journal's path is worked out from the scratch folder. The body then
  // makes the game's data, the store and the program in that order, and StartUp comes last, once
  // the journal is connected.
  explicit Run(Data data = Data::Made)
      : data_("XDG_DATA_HOME", (scratch.path() / "data").c_str()),
        config_("XDG_CONFIG_HOME", (scratch.path() / "config").c_str()),
        lancement(testsupport::sequence(testsupport::everyCardOnce())) {
    if (data == Data::Shipped) {
      lancement.dataFolders().set({VP_SHIPPED_DATA});
    } else {
      // Written under a relative name, so it lands in the current folder. The texts made here name
      // the cards "Lame " and their number and start their meanings with "Sens ", which noteCards
      // and outline rely on.
      testsupport::writeKnowledgeBase("kvr.dir", testsupport::namedCardTexts());
      testsupport::writeCardPictures(scratch.path(), 1, engine::kCardCount);
    }
    // Problems are gathered in told instead of failing on the spot, so a test can play to the end
    // and then require the list to be empty. The callback holds this, so a Run must stay where it
    // was built.
    store = std::make_unique<journal::JournalStore>(
        journal::defaultJournalFile(), [this](const engine::Problem& p) { told.push_back(p); });
    // The engine and the windows are both handed a plain pointer to the one store, which Run keeps
    // owning. The store therefore has to live longer than the program.
    lancement.SetJournal(store.get());
    program = std::make_unique<app::Program>(lancement);
    program->windows().setJournalStore(store.get());
    program->StartUp();
  }
  // Widgets closed during the test may still wait for their deferred deletion, so these run while
  // the program exists. The program then goes before the store and the engine it uses, and the
  // second round removes what its own end has posted. Left to the members' destructors, those last
  // widgets would outlive the store.
  ~Run() {
    testsupport::processDeferredDeletes();
    program.reset();
    testsupport::processDeferredDeletes();
  }

  windows::frmAide& reading() { return program->windows().readingWindow(); }
  // What the reading window shows now, as the journal should keep it.
  void noteShown() {
    // Call it right after the press that shows a text, since the next press replaces it. The order
    // of the calls matters too: shown is compared with the kept texts as a list, element by
    // element.
    shown.push_back(
        {reading().windowTitle().toStdString(), reading().Text1()->toPlainText().toStdString()});
  }
  // The cards at `positions`, as the journal should keep them.
  void noteCards(std::initializer_list<int> positions) {
    // The engine is asked which card lies at a position, so the expectation does not depend on the
    // order in which cards are dealt. The name "Lame " plus number holds only for the made
    // knowledge base; the one test that runs on the shipped data compares no cards.
    for (int k : positions) {
      const std::string number = testsupport::cardNumberAt(lancement, k);
      QVERIFY(!number.empty());
      cards.push_back({k, number, "Lame " + number});
    }
  }

  // `synthesisAgain`: "Synthèse" pressed once more after the complement.
  void playCross(bool synthesisAgain = false) {
    // A plain game leaves six cards in cards (positions 1 to 5, then 8) and seven texts in shown:
    // five draws, the synthesis and the complement. With synthesisAgain there are eight texts and
    // still six cards.
    program->openGame(engine::GameKind::Cross);
    auto* cross = static_cast<cross::frmCroix*>(program->gameScreen());
    // The scripted asker answers in place of a dialog, which would otherwise wait for a player. It
    // is a member of Run, so it is still there for as long as the screen can ask it.
    cross->setRankAsker(&asker);
    for (int n = 1; n <= 5; ++n) {
      click(button(cross, "Command1"));
      noteCards({n});
      noteShown();
    }
    click(button(cross, "Command4"));  // Synthèse
    noteShown();
    // The answer has to be ready before the press, because the press is what asks for the rank.
    // Rank 3 puts the complement at position 8, the key kCrossRoles gives to "Complément de la
    // troisième lame".
    asker.script({"3"});
    click(button(cross, "Command3"));  // the complement of the third card
    noteCards({8});
    noteShown();
    if (synthesisAgain) {
      // The window keeps the complement's caption; the journal files the synthesis under its own.
      click(button(cross, "Command4"));
      QCOMPARE(reading().windowTitle(), QStringLiteral("Complément de la troisième Lame"));
      noteShown();
      shown.back().caption = "La Synthèse récapitulative.";
    }
    click(button(cross, "Command2"));  // Retour
    // Carries out the deletions left pending by closing the screen, so that the next game opened
    // on the same Run does not meet the old one.
    testsupport::processDeferredDeletes();
  }

  // Sex 0 or 1, subject 0 to 7, marital 0, 1 or -1 (not asked).
  void playQuestion(int sex, int subject, int marital) {
    // A married game notes 16 cards: 3 from the setup, 5 drawn and 8 complements. Otherwise the
    // card of the situation is absent, and with it its complement, which leaves 2 + 5 + 7 = 14. In
    // both cases three texts are noted.
    program->openGame(engine::GameKind::Question);
    auto* quest = static_cast<question::frmQuest*>(program->gameScreen());
    QWidget* setup = quest->setupDialog();
    click(button(setup, QStringLiteral("Option2(%1)").arg(sex)));
    click(button(setup, QStringLiteral("Option1(%1)").arg(subject)));
    // With -1 the marital option is left untouched, as for subject 7, whose kept status is
    // expected to be empty.
    if (marital >= 0) click(button(setup, QStringLiteral("Option3(%1)").arg(marital)));
    click(button(setup, "Command1"));  // Validation
    // Validation alone already puts the setup's cards on the table, before the first draw.
    // Position 3, the card of the situation, is there only for a married player.
    noteCards(marital == 1 ? std::initializer_list<int>{1, 2, 3}
                           : std::initializer_list<int>{1, 2});
    click(button(quest, "Command1"));  // Tirage
    noteCards({4, 5, 6, 7, 8});
    noteShown();
    click(button(quest, "Command3"));  // Compléments
    if (marital == 1) {
      noteCards({9, 10, 11, 12, 13, 14, 15, 16});
    } else {
      // Position 11 is the complement of the card at position 3, which these games do not have, so
      // the list goes from 10 to 12.
      noteCards({9, 10, 12, 13, 14, 15, 16});
    }
    noteShown();
    click(button(quest, "Command2"));  // Synthèse
    noteShown();
    click(button(quest, "Command4"));  // Fin
    testsupport::processDeferredDeletes();
  }

  // The entry last kept, with its texts as the reading window shows them.
  GameRecord lastKept() {
    // The list comes newest first, so its front is the last game kept. An empty journal gives a
    // default record, which makes the caller's comparison fail with a readable difference instead
    // of reading past an empty vector.
    const auto entries = store->list();
    if (entries.empty()) return {};
    GameRecord game = store->entry(entries.front().id).value();
    // noteShown took its texts from the window, after they had been made ready for display.
    // Passing the stored texts through the same displayText puts both sides in one form; without
    // it they could differ though the journal is right.
    for (ShownText& text : game.texts) {
      text.text = windows::displayText(text.text).toStdString();
    }
    return game;
  }

  // The order of these members matters. The scratch folder comes first because the two variables
  // take their paths from it, and the engine and the store come before the program that uses them,
  // so that they are destroyed after it.
  testsupport::ScratchDirectory scratch;
  testsupport::EnvironmentVariable data_;
  testsupport::EnvironmentVariable config_;
  engine::Lancement lancement;
  std::unique_ptr<journal::JournalStore> store;
  std::unique_ptr<app::Program> program;
  ScriptedRankAsker asker;
  std::vector<engine::Problem> told;
  // The expected record of what was played: cards and shown grow with each game on this Run and
  // are not emptied between games. Comparing them with one entry makes sense only when a single
  // game was played.
  std::vector<ShownCard> cards;
  std::vector<ShownText> shown;
};

// The page shown in the journal window, block by block, following the cards' meaning paragraphs.
testsupport::PageOutline outline(const QTextDocument& document) {
  // The predicate tells which blocks are card meanings by their first word. It fits the texts made
  // for the tests, so an outline of a page with the shipped texts would not sort its paragraphs
  // this way.
  return testsupport::pageOutline(
      document, [](const QString& text) { return text.startsWith(QStringLiteral("Sens ")); });
}

// The texts of `document` marked as found.
QStringList markedWords(const QTextDocument& document) {
  // A fragment is a run of characters with one format, so a marked word between unmarked text
  // comes out as an item of its own. A background with no brush counts as unmarked. The result
  // keeps the page's order and its repeats.
  QStringList words;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().background().style() != Qt::NoBrush) {
        words << it.fragment().text();
      }
    }
  }
  return words;
}

// Whether `image` shows, at `point`, the plain colour of card `number`'s test picture (kept as
// JPEG: within a few steps).
bool showsCard(const QImage& image, QPoint point, const std::string& number) {
  // The differences of the three channels are added up and must stay under 24: a pixel off by 7 in
  // each passes with 21, one off by 8 in each fails with 24. The number may carry a leading zero,
  // since stoi reads "07" as 7.
  const QColor seen = image.pixelColor(point);
  const QColor card = testsupport::cardColour(std::stoi(number));
  return std::abs(seen.red() - card.red()) + std::abs(seen.green() - card.green()) +
             std::abs(seen.blue() - card.blue()) <
         24;
}

// Compares the whole text and returns the first match among all the descendants. As with button, a
// missing action ends the program, so the result can be used without a test for null.
QAction* actionNamed(QObject* owner, const QString& text) {
  for (QAction* action : owner->findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  qFatal("no action %s", qPrintable(text));
}

// Keyed by a card's position on the table. Only position 8 stands for a complement, as playCross
// asks for that of the third card and no other.
const std::map<int, QString> kCrossRoles{
    {1, "Première lame"},  {2, "Deuxième lame"},  {3, "Troisième lame"},
    {4, "Quatrième lame"}, {5, "Cinquième lame"}, {8, "Complément de la troisième lame"}};
// Positions 1 to 3, the setup's cards, have no line here because the page gives them no reading
// under a role. pageOfAPlayedGame skips the cards missing from this table, so a married game's 16
// cards give 13 roles and a single game's 14 give 12.
const std::map<int, QString> kQuestionRoles{{4, "Première lame"},
                                            {5, "Deuxième lame"},
                                            {6, "Troisième lame"},
                                            {7, "Quatrième lame"},
                                            {8, "Cinquième lame"},
                                            {9, "Complément de la lame du sexe"},
                                            {10, "Complément de la lame de la question"},
                                            {11, "Complément de la lame de la situation"},
                                            {12, "Complément de la première lame"},
                                            {13, "Complément de la deuxième lame"},
                                            {14, "Complément de la troisième lame"},
                                            {15, "Complément de la quatrième lame"},
                                            {16, "Complément de la cinquième lame"}};

// The Question game's two texts, which the game shows under the same caption, told apart.
const QStringList kQuestionSections{"Explication des Lames — le tirage",
                                    "Explication des Lames — les compléments"};

// A small Question game built by hand, for the tests that need a known date and known names. Its
// second card, at position 4, is the first one drawn, so its role is "Première lame". The text has
// Windows line ends, to see them turned into plain ones on saving. The game counts as drawn, not
// laid, until a test sets the flag.
GameRecord sample() {
  return {engine::GameKind::Question,
          "2024-05-02 09:05:00",
          {"Féminin", "Un procès", "Célibataire"},
          {{1, "02", "La Femme"}, {4, "07", "Le Voyage"}},
          {{"Explication des Lames", "Première Lame.\r\nLe Voyage — départ\r\nUne malle."}}};
}

}  // namespace

// The tests share nothing but the fonts installed once at the start: those that need the program
// build a Run of their own, with its own folder and journal. A function ending in _data supplies
// the rows with which Qt Test runs its namesake.
class JournalWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The game's faces, as the program registers them.
  void initTestCase() { windows::installFontSubstitutes(); }
  void playedGamesKeepWhatWasShown_data();
  void playedGamesKeepWhatWasShown();
  void aGameLeftBeforeItsFirstCardIsNotKept();
  void theViewerKeepsNothing();
  void theDaysCardKeptOnceAndOpenedFromTheCalendar();
  void journalWindowListsSearchesAndDeletes();
  void laidGameShownAndFoundAsLaid();
  void stopKeepingBox();
  void entrySavedUnderItsGameAndDay();
  void deletingEverythingAsksWithNoAtHand();
  void ctrlJOpensTheJournalFromAnyWindow();
  void readingAsSaved_data();
  void readingAsSaved();
  void savedTextAndPdfReadBack();
  void pageOfAPlayedGame_data();
  void pageOfAPlayedGame();
  void opensCentredInTheWorkArea();
  void rowsFitTheListWithTheWholeRowAsTooltip();
  void listReadsTheGamesAsItScrolls_data();
  void listReadsTheGamesAsItScrolls();
  void listAsWideAsItsRowsWhileThePageHasRoom();
  void journalInTheGamesSansFace();
  void nothingToShowIsSaid();
  void searchedWordsAreMarkedInThePage();
  void spreadPictureCopiedFromBothMenus();
  void picturesOfTheJournalAndOfASavedPdf();
};

// The first column picks how the game is played, the second gives the sex, subject and status the
// journal should hold, in that order. A Cross asks for none of them, and the relation question
// leaves out the status, so these are expected as empty strings.
void JournalWindowTest::playedGamesKeepWhatWasShown_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QStringList>("setup");
  QTest::newRow("cross") << "cross" << QStringList{"", "", ""};
  QTest::newRow("cross, synthesis after a complement")
      << "cross-synthesis" << QStringList{"", "", ""};
  QTest::newRow("married question") << "married" << QStringList{"Masculin", "Le Travail", "Marié"};
  QTest::newRow("single question")
      << "single" << QStringList{"Féminin", "Un procès", "Célibataire"};
  QTest::newRow("relation question")
      << "relation" << QStringList{"Masculin", "Relation avec un(e) autre", ""};
}

void JournalWindowTest::playedGamesKeepWhatWasShown() {
  QFETCH(QString, game);
  QFETCH(QStringList, setup);
  Run run;
  if (game == "cross") run.playCross();
  if (game == "cross-synthesis") run.playCross(true);
  // The numbers are the option buttons pressed and have to agree with the words in the data rows:
  // playQuestion(1, 4, 0), for example, must be kept as "Féminin", "Un procès", "Célibataire".
  if (game == "married") run.playQuestion(0, 0, 1);
  if (game == "single") run.playQuestion(1, 4, 0);
  if (game == "relation") run.playQuestion(0, 7, -1);
  const GameRecord kept = run.lastKept();
  QCOMPARE(kept.game,
           game.startsWith("cross") ? engine::GameKind::Cross : engine::GameKind::Question);
  QCOMPARE(kept.setup.sex, setup[0].toStdString());
  QCOMPARE(kept.setup.subject, setup[1].toStdString());
  QCOMPARE(kept.setup.status, setup[2].toStdString());
  // Compared as whole lists, so a card or text that is missing, doubled or out of order fails as
  // surely as a wrong one.
  QCOMPARE(kept.cards, run.cards);
  QCOMPARE(kept.texts, run.shown);
  // The game is kept as it goes along, yet its draws, complements and synthesis must all end up in
  // one entry, not in one entry per press.
  QCOMPARE(run.store->list().size(), std::size_t(1));
  QVERIFY(run.told.empty());
}

// All the options are chosen before the dialog is cancelled, so the test shows that a filled setup
// is not enough to make an entry: the first cards come only with "Validation".
void JournalWindowTest::aGameLeftBeforeItsFirstCardIsNotKept() {
  Run run;
  run.program->openGame(engine::GameKind::Question);
  auto* quest = static_cast<question::frmQuest*>(run.program->gameScreen());
  QWidget* setup = quest->setupDialog();
  click(button(setup, "Option2(0)"));
  click(button(setup, "Option1(0)"));
  click(button(setup, "Option3(1)"));
  click(button(setup, "Command2"));  // Annulation
  testsupport::processDeferredDeletes();
  QVERIFY(run.store->list().empty());
}

void JournalWindowTest::theViewerKeepsNothing() {
  Run run;
  run.program->openViewer();
  QWidget* viewer = run.program->gameScreen();
  for (QAbstractButton* control : viewer->findChildren<QAbstractButton*>()) {
    if (control->text() == QStringLiteral("Suivante")) click(control);
  }
  QVERIFY(run.store->list().empty());
}

// La Lame du jour opened twice on one date is one game of the journal; the calendar names its
// day and opens it in the list.
void JournalWindowTest::theDaysCardKeptOnceAndOpenedFromTheCalendar() {
  Run run;
  // The Cross gives the journal an older entry, so that the day's card is row 0 and the Cross row
  // 1. Later steps use this to tell a real change of choice from an entry that was chosen already.
  run.playCross();
  for (int opening = 0; opening < 2; ++opening) {
    run.program->openGame(engine::GameKind::DayCard);
    QWidget* day = run.program->gameScreen();
    // Only the first opening draws. The second finds the day's card already dealt and just goes
    // back, which must not add an entry.
    if (opening == 0) click(button(day, "Command1"));  // Tirage
    click(button(day, "Command2"));                    // Retour
    testsupport::processDeferredDeletes();
  }
  const std::vector<journal::EntrySummary> entries = run.store->list();
  QCOMPARE(entries.size(), std::size_t(2));
  QCOMPARE(entries.front().game, engine::GameKind::DayCard);
  const std::optional<engine::GameRecord> kept = run.store->entry(entries.front().id);
  QCOMPARE(kept->cards.size(), std::size_t(1));

  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  auto* pages = window->findChild<QTabWidget*>("pages");
  auto* list = window->findChild<QListView*>("entries");
  // Moves the choice away from the day's game first; otherwise row 0 at the end would prove
  // nothing.
  chooseRow(list, 1);
  pages->setCurrentIndex(pages->indexOf(window->findChild<QWidget*>("calendar")));
  auto* calendar = window->findChild<journalview::CalendarPage*>("calendar");
  QVERIFY(calendar && calendar->isVisible());
  // The day is taken from the kept entry, not from the clock, so a run that passes midnight still
  // looks at the right cell. The first ten characters of playedAt are the ISO date.
  const QDate today =
      QDate::fromString(QString::fromStdString(kept->playedAt).left(10), Qt::ISODate);
  QAbstractButton* cell = calendar->dayCell(today.day());
  QCOMPARE(cell->accessibleName(),
           QLocale(QLocale::French).toString(today, QStringLiteral("d MMMM")) +
               QStringLiteral(" : Lame ") + QString::fromStdString(kept->cards.front().number));
  // A search that hides the day's game is cleared to show it.
  auto* search = window->findChild<QLineEdit*>("search");
  // A word found in the Cross only, so the day's game drops out of the list. Choosing it from the
  // calendar must then empty the search before the row can be selected.
  search->setText(QStringLiteral("acuelle"));
  QCOMPARE(rows(list), 1);
  // The search has the calendar lay out its month again, so the button fetched earlier must not be
  // used any more.
  cell = calendar->dayCell(today.day());  // the month shown again
  cell->setFocus();
  QTest::keyClick(cell, Qt::Key_Return);
  QCOMPARE(pages->currentIndex(), 0);
  QCOMPARE(search->text(), QString());
  QCOMPARE(list->currentIndex().row(), 0);
}

void JournalWindowTest::journalWindowListsSearchesAndDeletes() {
  Run run;
  run.playCross();
  run.playQuestion(1, 4, 0);
  // The Question is the last game played, so the engine still holds its table and position 4 is
  // its first drawn card. The number becomes a search below that has to find this game and not the
  // Cross.
  const std::string question = testsupport::cardNumberAt(run.lancement, 4);
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  QVERIFY(window && window->isVisible());
  auto* list = window->findChild<QListView*>("entries");
  auto* text = window->findChild<QTextBrowser*>("entryText");
  auto* search = window->findChild<QLineEdit*>("search");
  QCOMPARE(rows(list), 2);
  QVERIFY(rowText(list, 0, Qt::ToolTipRole).contains(QStringLiteral("Les Questions")));
  QVERIFY(rowText(list, 1, Qt::ToolTipRole).contains(QStringLiteral("La Croix")));
  // The newest is chosen; its page holds every line of the last reading shown.
  for (const QString& line :
       QString::fromStdString(run.shown.back().text).split('\n', Qt::SkipEmptyParts)) {
    // Each line is looked for on its own and without the spaces at its ends, because the page
    // arranges the reading under headings instead of repeating it as one block.
    QVERIFY2(text->toPlainText().contains(line.trimmed()), qPrintable(line));
  }
  chooseRow(list, 1);
  QVERIFY(text->toPlainText().startsWith(QStringLiteral("La Croix\n")));

  search->setText(QString::fromStdString("Sens " + question));
  QCOMPARE(rows(list), 1);
  QVERIFY(rowText(list, 0, Qt::ToolTipRole).contains(QStringLiteral("Les Questions")));
  search->setText(QStringLiteral("licorne"));
  QCOMPARE(rows(list), 0);
  QCOMPARE(text->toPlainText(), QStringLiteral("Aucun tirage ne contient « licorne »"));
  search->clear();

  QStringList asked;
  bool answer = false;
  // Stands in for the question box, which would block the test. It counts the questions through
  // asked and reads answer at the time of the call, so changing the variable below changes the
  // next reply without setting a new function.
  window->setConfirmation([&](QWidget*, const QString& asking) {
    asked << asking;
    return answer;
  });
  click(button(window, "remove"));
  QCOMPARE(asked.size(), 1);
  QCOMPARE(rows(list), 2);  // answered no
  answer = true;
  click(button(window, "remove"));
  QCOMPARE(asked.size(), 2);
  QCOMPARE(rows(list), 1);
  QCOMPARE(run.store->list().size(), std::size_t(1));
  QVERIFY(rowText(list, 0, Qt::ToolTipRole).contains(QStringLiteral("La Croix")));
  // The answer is still yes from the step before. The third question shows that deleting
  // everything asks for itself, and does not rely on the consent given for a single entry.
  click(button(window, "removeAll"));
  QCOMPARE(asked.size(), 3);
  QCOMPARE(rows(list), 0);
  QVERIFY(run.store->list().empty());
}

void JournalWindowTest::laidGameShownAndFoundAsLaid() {
  Run run;
  // The two games differ in their day, their kind and the laid flag. The laid one is a day newer,
  // so it takes row 0 and is chosen when the window opens. The Cross drops the sample's setup,
  // since its page line is expected to end right after the time.
  GameRecord drawn = sample();
  drawn.game = engine::GameKind::Cross;
  drawn.playedAt = "2024-05-01 08:00:00";
  drawn.setup = {};
  GameRecord laid = sample();
  laid.laid = true;
  QVERIFY(run.store->add(drawn) > 0);
  QVERIFY(run.store->add(laid) > 0);
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  auto* list = window->findChild<QListView*>("entries");
  auto* page = window->findChild<QTextBrowser*>("entryText");
  auto* search = window->findChild<QLineEdit*>("search");
  QCOMPARE(rows(list), 2);
  QCOMPARE(
      rowText(list, 0),
      QStringLiteral("02/05/2024 à 09:05 — Les Questions, lames posées — La Femme, Le Voyage"));
  QCOMPARE(rowText(list, 0, Qt::AccessibleTextRole), rowText(list, 0));
  QCOMPARE(rowText(list, 1), QStringLiteral("01/05/2024 à 08:00 — La Croix — La Femme, Le Voyage"));
  const QString laidLine = QStringLiteral(
      "Tirage du 02/05/2024 à 09:05, lames posées — Féminin, Un procès, Célibataire");
  // The line break after the text makes sure the line ends there, with nothing added behind the
  // setup.
  QVERIFY2(page->toPlainText().contains(laidLine + '\n'), qPrintable(page->toPlainText()));
  chooseRow(list, 1);
  QVERIFY(page->toPlainText().contains(QStringLiteral("Tirage du 01/05/2024 à 08:00\n")));
  QVERIFY(!page->toPlainText().contains(QStringLiteral("posées")));

  // Found by the words the list shows, which the page marks.
  for (const QString& words : {QStringLiteral("lames posées"), QStringLiteral("posees")}) {
    // The second search leaves out the accent and must find the same game, and the page must still
    // mark the accented word. Only one row may remain, so the drawn game does not match.
    search->setText(words);
    QCOMPARE(rows(list), 1);
    QVERIFY(rowText(list, 0).contains(QStringLiteral("lames posées")));
    QVERIFY(page->toPlainText().contains(laidLine));
    QVERIFY(markedWords(*page->document()).contains(QStringLiteral("posées")));
  }

  // Saved as text and as a PDF the way the page shows it.
  const windows::Reading reading = window->chosenReading();
  QVERIFY(windows::readingText(reading).startsWith(
      QStringLiteral("Les Questions\nTirage du 02/05/2024 à 09:05, lames posées\nSexe : ")));
  const windows::CardImages noPictures = [](const std::string&) { return QPixmap(); };
  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", reading, noPictures));
  QProcess pdftotext;
  // The final "-" sends the text to standard output, and the encoding is named so that the accents
  // and the dash can be compared as UTF-8.
  pdftotext.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "lecture.pdf", "-"});
  QVERIFY2(pdftotext.waitForFinished(), "pdftotext (poppler-utils) did not run");
  QVERIFY(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(laidLine));
}

void JournalWindowTest::stopKeepingBox() {
  Run run;
  run.program->windows().showJournal();
  auto* box = run.program->windows().journalWindow()->findChild<QCheckBox*>("stopKeeping");
  QVERIFY(!box->isChecked());
  // Checking the box stops the journal and unchecking it starts it again. The end result of one
  // entry after two games shows that the game played in between is not added later.
  box->click();
  run.playCross();
  QVERIFY(run.store->list().empty());
  box->click();
  run.playCross();
  QCOMPARE(run.store->list().size(), std::size_t(1));
}

// The chosen entry, not the last game played, names the file; the journal window tells it saved.
void JournalWindowTest::entrySavedUnderItsGameAndDay() {
  Run run;
  // Points the home folder at the scratch folder as well, so that what the program derives from it
  // stays inside the test's own space.
  testsupport::EnvironmentVariable home("HOME", run.scratch.path().c_str());
  GameRecord older = sample();
  older.game = engine::GameKind::Cross;
  older.playedAt = "2023-11-30 21:15:00";
  QVERIFY(run.store->add(older) > 0);
  QVERIFY(run.store->add(sample()) > 0);
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  chooseRow(window->findChild<QListView*>("entries"), 1);
  QString proposed;
  // Has to be set up before the click on "save": the dialog is modal, the click returns only when
  // it closes, and the timer fires inside the dialog's own event loop. If no dialog appears,
  // proposed stays empty and the comparison below fails.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Closes the dialog even when its name field is not found, since an open one would hold the
    // test for good. "fileNameEdit" is the object name that Qt's own, non-native file dialog gives
    // to this field.
    if (!name) return dialog->reject();
    proposed = name->text();
    QTest::keyClick(name, Qt::Key_Return);
  });
  click(button(window, "save"));
  // The date is written with hyphens because a slash cannot be part of a file name. It is the date
  // of row 1, the older game, which shows that the choice in the list decides the name.
  QCOMPARE(proposed, QStringLiteral("La Croix du 30-11-2023.txt"));
  auto* notice = window->findChild<QLabel*>(QStringLiteral("savedNotice"));
  QVERIFY(notice && notice->isVisible());
  QVERIFY(notice->text().startsWith(QStringLiteral("«\u00a0La Croix du 30-11-2023.txt\u00a0»")));
}

// "Tout supprimer" asks with "Non" as the default: Enter keeps the journal.
void JournalWindowTest::deletingEverythingAsksWithNoAtHand() {
  Run run;
  QVERIFY(run.store->add(sample()) > 0);
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  bool asked = false;
  bool noAtHand = false;
  // Set before the click for the same reason as in entrySavedUnderItsGameAndDay: the box holds the
  // click until it is answered. The results go into variables and are checked afterwards, outside
  // the timer's function, where a failed check ends the test itself.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = true;
    auto* no = qobject_cast<QPushButton*>(box->button(QMessageBox::No));
    // Both the default button and the focus are checked, since either can decide what Enter does.
    // The key pressed next then also closes the box, and the entry must still be there.
    noAtHand = no && box->defaultButton() == no && box->focusWidget() == no;
    QTest::keyClick(box, Qt::Key_Return);
  });
  click(button(window, "removeAll"));
  QVERIFY(asked);
  QVERIFY(noAtHand);
  QCOMPARE(run.store->list().size(), std::size_t(1));
}

void JournalWindowTest::ctrlJOpensTheJournalFromAnyWindow() {
  Run run;
  run.program->openGame(engine::GameKind::Cross);
  QWidget* cross = run.program->gameScreen();
  click(button(cross, "Command1"));
  for (QWidget* window : {cross, static_cast<QWidget*>(&run.reading())}) {
    // The second round starts with the journal open from the first. Closing it and running the
    // pending deletions brings journalWindow back to null, so the window found after the key press
    // is a new one.
    if (run.program->windows().journalWindow()) run.program->windows().journalWindow()->close();
    testsupport::processDeferredDeletes();
    QVERIFY(!run.program->windows().journalWindow());
    // The key belongs to the whole program, in whichever of its windows is active.
    window->activateWindow();
    // Qt gives a shortcut only to the active window, and activation comes from the window system
    // with a delay, so the key must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_J, Qt::ControlModifier);
    QVERIFY(run.program->windows().journalWindow());
    QVERIFY(run.program->windows().journalWindow()->isVisible());
  }
  // The game shown so far is already in it.
  QCOMPARE(rows(run.program->windows().journalWindow()->findChild<QListView*>("entries")), 1);
  // The reading window's Ctrl+S and Ctrl+P ask its owner to save and print (here, without the
  // owner's dialogs).
  QObject::disconnect(&run.reading(), &windows::frmAide::saveAsked, nullptr, nullptr);
  QObject::disconnect(&run.reading(), &windows::frmAide::printAsked, nullptr, nullptr);
  QSignalSpy save(&run.reading(), &windows::frmAide::saveAsked);
  QSignalSpy print(&run.reading(), &windows::frmAide::printAsked);
  // The actions are found by their keys, not their names. One signal each shows that the two
  // shortcuts each have exactly one action in the window.
  for (QAction* action : run.reading().actions()) {
    if (action->shortcut() == QKeySequence(QKeySequence::Save) ||
        action->shortcut() == QKeySequence(QKeySequence::Print)) {
      action->trigger();
    }
  }
  QCOMPARE(save.count(), 1);
  QCOMPARE(print.count(), 1);
}

void JournalWindowTest::readingAsSaved_data() {
  QTest::addColumn<bool>("withGame");
  QTest::addColumn<QString>("expected");
  // With a game, a heading comes before the texts: kind, date, setup and the cards with position
  // and number. The sample's Windows line ends must come out as plain ones, and the text ends with
  // a single line break.
  QTest::newRow("question game")
      << true
      << QStringLiteral(
             "Les Questions\nTirage du 02/05/2024 à 09:05\nSexe : Féminin\nQuestion : Un "
             "procès\nSituation : Célibataire\nLames :\n  position 1 : La Femme (02)\n  position "
             "4 : Le Voyage (07)\n\nExplication des Lames\nPremière Lame.\nLe Voyage — "
             "départ\nUne malle.\n");
  QTest::newRow("no game") << false
                           << QStringLiteral(
                                  "Explication des Lames\nPremière Lame.\nLe Voyage — "
                                  "départ\nUne malle.\n");
}

void JournalWindowTest::readingAsSaved() {
  QFETCH(bool, withGame);
  QFETCH(QString, expected);
  const GameRecord game = sample();
  // A null game leaves out the whole heading and starts with the caption of the first text.
  QCOMPARE(QString::fromStdString(engine::gameText(withGame ? &game : nullptr, game.texts)),
           expected);
}

void JournalWindowTest::savedTextAndPdfReadBack() {
  testsupport::ScratchDirectory scratch;
  const GameRecord game = sample();
  const QString reading = QString::fromStdString(engine::gameText(&game, game.texts));
  const windows::CardImages noPictures = [](const std::string&) { return QPixmap(); };
  QVERIFY(windows::saveReadingAsText("lecture.txt", reading));
  // The file is compared with the very string that was passed in, so a changed line end or a wrong
  // encoding of the accents would show here.
  QCOMPARE(QString::fromStdString(testsupport::readFile("lecture.txt")), reading);

  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", {game, game.texts}, noPictures));
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "lecture.pdf", "-"});
  QVERIFY2(pdftotext.waitForFinished(), "pdftotext (poppler-utils) did not run");
  QCOMPARE(pdftotext.exitCode(), 0);
  const QString read = QString::fromUtf8(pdftotext.readAllStandardOutput());
  // The page: the game, its date and setup, the texts with each card's role.
  for (const QString& line :
       {QStringLiteral("Les Questions"), QStringLiteral("Tirage du 02/05/2024 à 09:05"),
        QStringLiteral("Féminin, Un procès, Célibataire"), QStringLiteral("Explication des Lames"),
        QStringLiteral("Première lame : Le Voyage"), QStringLiteral("Le Voyage — départ"),
        QStringLiteral("Une malle.")}) {
    QVERIFY2(read.contains(line), qPrintable(line));
  }
  // A folder that does not exist must be reported as false by both functions; they are not
  // expected to create it.
  QVERIFY(!windows::saveReadingAsText("no-such-folder/lecture.txt", reading));
  QVERIFY(!windows::saveReadingAsPdf("no-such-folder/lecture.pdf", {game, game.texts}, noPictures));
}

void JournalWindowTest::pageOfAPlayedGame_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QStringList>("sections");
  // Far fewer sections than kept texts are expected: a Cross keeps seven texts but shows two
  // sections, because the readings of its five draws appear under the synthesis and not under
  // captions of their own.
  QTest::newRow("cross with a complement")
      << "cross" << QStringList{"La Synthèse récapitulative.", "Complément de la troisième Lame"};
  QTest::newRow("married question") << "married" << kQuestionSections;
  QTest::newRow("single question") << "single" << kQuestionSections;
}

void JournalWindowTest::pageOfAPlayedGame() {
  QFETCH(QString, game);
  QFETCH(QStringList, sections);
  Run run;
  if (game == "cross") run.playCross();
  if (game == "cross-synthesis") run.playCross(true);
  if (game == "married") run.playQuestion(0, 0, 1);
  if (game == "single") run.playQuestion(1, 4, 0);
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  const testsupport::PageOutline page =
      outline(*window->findChild<QTextBrowser*>("entryText")->document());
  QCOMPARE(page.sections, sections);
  // Every card read, under its role, in the order the game read them.
  const auto& table = game == "cross" ? kCrossRoles : kQuestionRoles;
  // The expected headings are built from the cards noted during play, each as its role, " : " and
  // the card's name. Cards without a role in the table are left out, but they still count for the
  // spread further down.
  QStringList roles;
  for (const ShownCard& card : run.cards) {
    if (table.contains(card.position)) {
      roles << table.at(card.position) + QStringLiteral(" : ") + QString::fromStdString(card.name);
    }
  }
  QCOMPARE(page.roles, roles);
  // Each reading once (the synthesis does not repeat them), set apart evenly.
  QCOMPARE(page.paragraphs.size(), roles.size());
  // removeDuplicates returns how many strings it took out, so 0 means that no reading appears
  // twice. It works on a copy, leaving the outline as it was.
  QCOMPARE(QStringList(page.paragraphs).removeDuplicates(), 0);
  for (const auto& margins : page.paragraphMargins) QCOMPARE(margins, page.paragraphMargins[0]);
  QCOMPARE(page.emptyBlocks, 0);
  // The spread above: each card on the table a picture named after it and its role.
  auto* spread = window->findChild<journalview::SpreadView*>();
  QVERIFY(spread && spread->isVisibleTo(window));
  std::map<int, std::string> onTable;
  // All the cards count here, those of the setup too, because the spread shows the whole table:
  // six pictures for this Cross, sixteen for a married Question.
  for (const ShownCard& card : run.cards) onTable[card.position] = card.number;
  QCOMPARE(spread->cards().size(), onTable.size());
  for (QLabel* card : spread->cards()) {
    // The object name is a prefix of four characters followed by the position, so what comes after
    // them is the key into onTable. A name of another shape gives 0, which is not a position in
    // use, and fails the next check.
    const int position = card->objectName().mid(4).toInt();
    QVERIFY2(onTable.contains(position), qPrintable(card->objectName()));
    // The label speaks the number without its leading zero: a card kept as "07" is announced as
    // "Lame 7, ". The conversion through stoi drops that zero.
    QVERIFY2(card->accessibleName().startsWith(
                 QStringLiteral("Lame %1, ").arg(std::stoi(onTable[position]))),
             qPrintable(card->accessibleName()));
  }
}

void JournalWindowTest::opensCentredInTheWorkArea() {
  Run run;
  run.playCross();
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QRect area = windows::workArea(window);
  // The window system may place the frame some time after the window is exposed, so the check is
  // repeated until it holds or times out. Two pixels are allowed for rounding when the centres are
  // worked out.
  QTRY_VERIFY((windows::outerFrame(window).center() - area.center()).manhattanLength() <= 2);
  QVERIFY(area.contains(windows::outerFrame(window)));
  // Large enough for a whole Cross with its complements and the start of its texts.
  auto* spread = window->findChild<journalview::SpreadView*>();
  QVERIFY(spread->height() >= 200);
  for (QLabel* card : spread->cards()) QVERIFY(spread->rect().contains(card->geometry()));
}

void JournalWindowTest::rowsFitTheListWithTheWholeRowAsTooltip() {
  Run run;
  run.playCross();
  run.playQuestion(0, 0, 1);
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  auto* list = window->findChild<QListView*>("entries");
  auto* splitter = qobject_cast<QSplitter*>(list->parentWidget());
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const int wide = splitter->width() - 60;
  for (const int width : {180, wide}) {
    // Tries a list too narrow for its rows and one that leaves the page next to nothing. The sizes
    // are given to the splitter because it, not the list, decides the widths.
    splitter->setSizes({width, splitter->width() - width});
    QApplication::processEvents();
    const int room = list->viewport()->width();
    QCOMPARE(list->textElideMode(), Qt::ElideRight);
    int whole = 0;
    for (int i = 0; i < rows(list); ++i) {
      const QString line = rowText(list, i, Qt::ToolTipRole);
      QVERIFY(line.contains(QStringLiteral(" — ")));
      QCOMPARE(rowText(list, i), line);
      QCOMPARE(rowText(list, i, Qt::AccessibleTextRole), line);
      // The row lies within the list, so the view cuts what does not fit with "…".
      const QRect place = list->visualRect(list->model()->index(i, 0));
      QVERIFY(place.left() >= 0 && place.right() < room);
      // Counts the rows whose text fits without a cut, with eight pixels taken off for the space
      // around the text. At 180 pixels there must be none, at the wide setting at least one.
      if (list->fontMetrics().horizontalAdvance(line) < place.width() - 8) ++whole;
    }
    QCOMPARE(whole > 0, width == wide);  // the Cross's row fits a wide list
    QVERIFY(!list->horizontalScrollBar()->isVisible());
  }
}

void JournalWindowTest::listReadsTheGamesAsItScrolls_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<int>("every");  // the games shown: every game, every other one
  QTest::newRow("every game") << QString() << 1;
  // The word is added to the games with an even number, so half of them are expected: 700 / 2 =
  // 350.
  QTest::newRow("the games found") << QStringLiteral("rivière") << 2;
}

// A long journal: the list holds fewer rows than there are games until it is scrolled down, and
// then every game found, each once, newest first.
void JournalWindowTest::listReadsTheGamesAsItScrolls() {
  QFETCH(QString, words);
  QFETCH(int, every);
  Run run;
  constexpr int kGames = 700;
  const QDateTime first(QDate(2024, 1, 1), QTime(0, 0));
  for (int n = 0; n < kGames; ++n) {
    GameRecord game = sample();
    // One minute lies between two games, so no two share a time: the order in the list is certain,
    // and a date shown to the minute names exactly one game.
    game.playedAt =
        first.addSecs(60LL * n).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    if (n % 2 == 0) game.texts[0].text += " Au bord de la rivière.";
    QVERIFY(run.store->add(game) > 0);
  }
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  QVERIFY(QTest::qWaitForWindowExposed(window));
  window->findChild<QLineEdit*>("search")->setText(words);
  auto* list = window->findChild<QListView*>("entries");
  const int found = kGames / every;
  QApplication::processEvents();
  QVERIFY(rows(list) > 0);
  // Right after opening, some games must still be unread; otherwise the scrolling below would test
  // nothing.
  QVERIFY(rows(list) < found);
  // Scrolling to the end is what makes the view ask for more rows. The number of rounds is
  // limited, so a model that keeps promising more ends in a failed comparison and not in an
  // endless loop.
  for (int scrolled = 0; scrolled < kGames && list->model()->canFetchMore({}); ++scrolled) {
    list->scrollToBottom();
    QApplication::processEvents();
  }
  QCOMPARE(rows(list), found);
  for (int row = 0; row < found; ++row) {
    // Turns a row back into the number of its game. With every game shown, row 0 is 700 - 1 - 0 =
    // 699 and row 699 is game 0; with every other one, row 0 is 698 and row 349 is 700 - 2 - 698 =
    // 0.
    const int n = kGames - every - row * every;
    const QString date = first.addSecs(60LL * n).toString(QStringLiteral("dd/MM/yyyy à HH:mm"));
    QVERIFY2(rowText(list, row).startsWith(date + QStringLiteral(" — ")), qPrintable(date));
  }
  QVERIFY(!list->model()->canFetchMore({}));
}

// The list takes the width of its rows as long as the page keeps room beside it, and the width
// the player gives it from then on.
void JournalWindowTest::listAsWideAsItsRowsWhileThePageHasRoom() {
  Run run;
  run.playCross();
  run.playQuestion(0, 0, 1);  // sixteen cards: a long row
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  auto* list = window->findChild<QListView*>("entries");
  auto* splitter = qobject_cast<QSplitter*>(list->parentWidget());
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const auto text = [list](int row) { return list->model()->index(row, 0).data().toString(); };
  // Tells whether a row is shown without a cut, by the same measure as in
  // rowsFitTheListWithTheWholeRowAsTooltip. Row 0 is the long Question, row 1 the shorter Cross.
  const auto whole = [list, text](int row) {
    return list->fontMetrics().horizontalAdvance(text(row)) <
           list->visualRect(list->model()->index(row, 0)).width() - 8;
  };
  const QWidget* page = splitter->widget(1);
  struct Size {
    int width;
    bool questionWhole;  // the newest row
    bool crossWhole;
  };
  // The widths go down and then back up to 2400, so the list must also grow again by itself after
  // it has been narrowed. At 1100 the Cross still fits while the Question is cut; at 900 both are
  // cut.
  for (const Size& size : {Size{2400, true, true}, Size{1100, false, true}, Size{900, false, false},
                           Size{2400, true, true}}) {
    window->resize(size.width, 820);
    QApplication::processEvents();
    const QString at = QString::number(size.width);
    QVERIFY2(whole(0) == size.questionWhole, qPrintable(at));
    QVERIFY2(whole(1) == size.crossWhole, qPrintable(at));
    // What the rows do not take goes to the page; a cut row leaves the page not much more than
    // its narrowest.
    if (size.questionWhole) {
      QVERIFY2(list->width() < list->fontMetrics().horizontalAdvance(text(0)) + 80, qPrintable(at));
    } else {
      // Half the window plus 100 is the most the page may keep while a row is cut: 650 pixels at
      // 1100, 550 at 900.
      QVERIFY2(page->width() < size.width / 2 + 100, qPrintable(at));
    }
  }

  // Dragged by the player, the handle stays where it was put.
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint grip = handle->rect().center();
  // Sends the events straight to the handle, with the held buttons given one by one, because a
  // move counts as a drag only while the left button is reported as down.
  const auto mouse = [handle](QEvent::Type type, QPoint place, Qt::MouseButtons buttons) {
    QMouseEvent event(type, place, handle->mapToGlobal(place), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(handle, &event);
  };
  mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
  mouse(QEvent::MouseMove, grip - QPoint(300, 0), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, grip - QPoint(300, 0), Qt::NoButton);
  const int chosen = list->width();
  QVERIFY(!whole(0));
  // The new width is one at which the list would otherwise fit itself to its rows again. Staying
  // at the chosen width shows that the drag has ended that.
  window->resize(1800, 820);
  QApplication::processEvents();
  QCOMPARE(list->width(), chosen);
}

// The window and its saved page speak in the game's sans face, the stand-in for MS Sans Serif.
void JournalWindowTest::journalInTheGamesSansFace() {
  Run run;
  run.playCross();
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  // QFontInfo names the face really used once substitutes are applied, while the font's own family
  // would only repeat the name asked for. The comparison with the widgets below therefore goes
  // through it as well.
  const QString sans = QFontInfo(windows::defaultFont()).family();
  QVERIFY2(sans.startsWith(QStringLiteral("Nimbus Sans")), qPrintable(sans));
  for (const char* part : {"entries", "search", "entryText"}) {
    QCOMPARE(QFontInfo(window->findChild<QWidget*>(part)->font()).family(), sans);
  }
  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", window->chosenReading(),
                                    run.program->windows().cardImages()));
  QProcess pdffonts;
  // Lists the fonts used in the PDF. Both weights of the sans face must be there, and DejaVu must
  // not: its presence would mean that some characters were drawn with a fallback face.
  pdffonts.start(QStringLiteral("pdffonts"), {"lecture.pdf"});
  QVERIFY2(pdffonts.waitForFinished(), "pdffonts (poppler-utils) did not run");
  const QString fonts = QString::fromUtf8(pdffonts.readAllStandardOutput());
  QVERIFY2(fonts.contains(QStringLiteral("NimbusSans-Regular")), qPrintable(fonts));
  QVERIFY2(fonts.contains(QStringLiteral("NimbusSans-Bold")), qPrintable(fonts));
  QVERIFY2(!fonts.contains(QStringLiteral("DejaVu")), qPrintable(fonts));
}

void JournalWindowTest::nothingToShowIsSaid() {
  Run run;
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  auto* page = window->findChild<QTextBrowser*>("entryText");
  QCOMPARE(page->toPlainText(), QStringLiteral("Aucun tirage gardé"));
  // isVisibleTo asks whether the spread would show along with its window, so the answer depends on
  // the spread's own state and not on whether the window is on the screen yet.
  QVERIFY(!window->findChild<journalview::SpreadView*>()->isVisibleTo(window));
  run.playCross();
  // The window was open while the game was played. The call reads the journal again, so the checks
  // below start from a list that holds the new entry.
  window->refresh();
  QVERIFY(window->findChild<journalview::SpreadView*>()->isVisibleTo(window));
  window->findChild<QLineEdit*>("search")->setText(QStringLiteral("licorne rose"));
  QCOMPARE(page->toPlainText(), QStringLiteral("Aucun tirage ne contient « licorne rose »"));
  QVERIFY(!window->findChild<journalview::SpreadView*>()->isVisibleTo(window));
  QVERIFY(!button(window, "save")->isEnabled());
}

void JournalWindowTest::searchedWordsAreMarkedInThePage() {
  Run run;
  run.playCross();
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  const QTextDocument* page = window->findChild<QTextBrowser*>("entryText")->document();
  QVERIFY(markedWords(*page).isEmpty());
  const QString card = QString::fromStdString(run.cards.front().number);
  // Typed in lower case although the texts say "Sens", so the marking has to ignore case as the
  // search does.
  window->findChild<QLineEdit*>("search")->setText(QStringLiteral("sens ") + card);
  // Every word that starts with a word searched, and nothing else.
  const QStringList marked = markedWords(*page);
  QCOMPARE(marked.count(QStringLiteral("Sens")), page->toPlainText().count(QStringLiteral("Sens")));
  QVERIFY(marked.count(card) >= 2);  // in its card's role and in its reading
  // The two counts together must make up the whole list, which rules out a mark on some other
  // word.
  QCOMPARE(marked.count(QStringLiteral("Sens")) + marked.count(card), marked.size());
}

void JournalWindowTest::spreadPictureCopiedFromBothMenus() {
  Run run;
  run.program->openGame(engine::GameKind::Cross);
  QWidget* cross = run.program->gameScreen();
  QVERIFY(!run.reading().copySpreadAction()->isEnabled());  // no card yet
  click(button(cross, "Command1"));
  QAction* fromReading = run.reading().copySpreadAction();
  QCOMPARE(fromReading->text(), QStringLiteral("Copier l'image du tirage"));
  QVERIFY(fromReading->isEnabled());
  // Emptied before the copy, so an image left from earlier cannot pass for the new one. The same
  // is done before the journal's menu is tried.
  QGuiApplication::clipboard()->clear();
  fromReading->trigger();
  QImage image = QGuiApplication::clipboard()->image();
  QVERIFY(!image.isNull());
  // The first card face up at its place, the four to come face down.
  const GameRecord drawn = *run.lancement.CurrentGame();
  // The expected layout comes from the same functions as the picture. The number given to
  // laySpread and tableSize must be the one the copy is made with, or the sizes and the points
  // sampled in the image no longer agree.
  auto laid = windows::laySpread(drawn, 203);
  QCOMPARE(laid.size(), std::size_t(5));
  QCOMPARE(image.size(), windows::tableSize(laid, 203).toSize());
  QVERIFY(showsCard(image, laid[0].place.center().toPoint(),
                    testsupport::cardNumberAt(run.lancement, 1)));
  QVERIFY(!laid[1].card);

  for (int n = 2; n <= 5; ++n) click(button(cross, "Command1"));
  run.program->windows().showJournal();
  auto* window = qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
  QGuiApplication::clipboard()->clear();
  actionNamed(window, QStringLiteral("Copier l'image du tirage"))->trigger();
  image = QGuiApplication::clipboard()->image();
  // Taken from the journal rather than the engine, as the picture copied by this menu shows the
  // chosen entry. All five cards are drawn by now, so each place has a card to compare.
  const GameRecord kept = run.lastKept();
  laid = windows::laySpread(kept, 203);
  QCOMPARE(laid.size(), std::size_t(5));
  QCOMPARE(image.size(), windows::tableSize(laid, 203).toSize());
  for (const windows::LaidCard& card : laid) {
    QVERIFY(showsCard(image, card.place.center().toPoint(), card.card->number));
  }
}

// Pictures to look at, in the build folder: the journal showing a Cross and a Question game
// played with the shipped texts and cards, and each saved as a PDF, with its first page.
void JournalWindowTest::picturesOfTheJournalAndOfASavedPdf() {
  const QDir screens(QStringLiteral(VP_SCREENS_DIR));
  // Makes the folder itself, with its missing parents; it also succeeds when the folder is already
  // there.
  QVERIFY(screens.mkpath(QStringLiteral(".")));
  for (const QString& game : {QStringLiteral("cross"), QStringLiteral("question")}) {
    // A new Run for each game, so the journal holds one entry and the window opens on it without a
    // choice in the list.
    Run run(Run::Data::Shipped);
    if (game == "cross") {
      run.playCross();
    } else {
      run.playQuestion(1, 1, 1);
    }
    run.program->windows().showJournal();
    auto* window =
        qobject_cast<journalview::JournalWindow*>(run.program->windows().journalWindow());
    window->resize(1100, 820);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const QString picture = screens.filePath(QStringLiteral("journal-%1.png").arg(game));
    QVERIFY(window->grab().save(picture));
    const QString pdf = screens.filePath(QStringLiteral("reading-%1.pdf").arg(game));
    QVERIFY(windows::saveReadingAsPdf(pdf, window->chosenReading(),
                                      run.program->windows().cardImages()));
    const QString firstPage = screens.filePath(QStringLiteral("reading-%1-page1").arg(game));
    QProcess pdftoppm;
    // Draws page 1 only, at 80 dots per inch. With -singlefile the tool adds ".png" to the given
    // name and no page number, which is why the image is read back under that name below.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {"-r", "80", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, firstPage});
    QVERIFY(pdftoppm.waitForFinished());
    QCOMPARE(pdftoppm.exitCode(), 0);
    QVERIFY(!QImage(firstPage + QStringLiteral(".png")).isNull());
  }
}

// Provides a full QApplication, which the widgets, the clipboard and the dialogs of these tests
// need.
QTEST_MAIN(JournalWindowTest)
#include "JournalWindowTest.moc"
