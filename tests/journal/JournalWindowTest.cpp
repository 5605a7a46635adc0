// The journal from the player's side: games played through the real screens kept with exactly
// the cards and texts shown, the journal window (list, search, deletions, "stop keeping"),
// Ctrl+J, the reading as it is saved, and saving as text and PDF read back.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "ScriptedRankAsker.h"
#include "app/Program.h"
#include "cross/frmCroix.h"
#include "engine/GameText.h"
#include "engine/Lancement.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"
#include "windows/DisplayText.h"
#include "windows/JournalWindow.h"
#include "windows/ReadingExport.h"

namespace {

using engine::GameRecord;
using engine::ShownCard;
using engine::ShownText;

// Looks a control up by object name anywhere below `window`. A missing name ends the whole run
// through qFatal, so callers use the result without a null check.
QAbstractButton* button(QWidget* window, const QString& name) {
  auto* found = window->findChild<QAbstractButton*>(name);
  if (!found) qFatal("no button %s", qPrintable(name));
  return found;
}

// Clicks an option button on its round mark, a push button anywhere.
void click(QAbstractButton* control) {
  // The point is six pixels from the left edge at half height, so (6, 10) on a control 20 high. A
  // radio button reacts only over its mark and label, and the centre of a wide one can miss both.
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// The program as main() runs it, with its journal, in a scratch folder that is also its home.
class Run {
 public:
  // The two folder variables are set before the body runs, so they are in place when
  // defaultJournalFile() is called. Files come next, then the store, then the program, and
  // StartUp() runs last, when both users of the store already have it.
  Run()
      : data_("XDG_DATA_HOME", (scratch.path() / "data").c_str()),
        config_("XDG_CONFIG_HOME", (scratch.path() / "config").c_str()),
        lancement(testsupport::sequence(testsupport::everyCardOnce())) {
    testsupport::writeKnowledgeBase("kvr.dir", testsupport::namedCardTexts());
    testsupport::writeCardPictures(scratch.path(), 1, engine::kCardCount);
    // The callback captures `this`, so a Run has to stay where it was built.
    store = std::make_unique<journal::JournalStore>(
        journal::defaultJournalFile(), [this](const engine::Problem& p) { told.push_back(p); });
    // The engine and the windows get the same raw pointer; the Run keeps ownership.
    lancement.SetJournal(store.get());
    program = std::make_unique<app::Program>(lancement);
    program->windows().setJournalStore(store.get());
    program->StartUp();
  }
  // Windows already waiting for deletion go while the program still exists; the second pass
  // removes what the program's own destruction left in the queue. The store and the engine are
  // members, so they are destroyed only after this body.
  ~Run() {
    testsupport::processDeferredDeletes();
    program.reset();
    testsupport::processDeferredDeletes();
  }

  windows::frmAide& reading() { return program->windows().readingWindow(); }
  // What the reading window shows now, as the journal should keep it.
  void noteShown() {
    // toPlainText() gives lines ended by a bare \n, which is why lastKept() converts the kept
    // texts before they are compared.
    shown.push_back(
        {reading().windowTitle().toStdString(), reading().Text1()->toPlainText().toStdString()});
  }
  // The cards at `positions`, as the journal should keep them.
  void noteCards(std::initializer_list<int> positions) {
    // Numbers are read back from the engine, so this must follow the click that draws the cards.
    // The name is built as "Lame " plus the number, to agree with the texts written in the
    // constructor. A failed QVERIFY leaves only this helper, and the test goes on, marked as
    // failed.
    for (int k : positions) {
      const std::string number = lancement.CardNumberAt(k);
      QVERIFY(!number.empty());
      cards.push_back({k, number, "Lame " + number});
    }
  }

  // Plays one whole cross and notes what should be kept: six cards (positions 1 to 5, then 8) and
  // seven texts, one for each drawn card, one for the synthesis and one for the complement.
  void playCross() {
    program->openCross();
    auto* cross = static_cast<cross::frmCroix*>(program->gameScreen());
    // The scripted asker answers for the player when a rank is requested; its answer has to be
    // queued before the click on Command3.
    cross->setRankAsker(&asker);
    for (int n = 1; n <= 5; ++n) {
      click(button(cross, "Command1"));
      noteCards({n});
      noteShown();
    }
    click(button(cross, "Command4"));  // Synthèse
    noteShown();
    asker.script({"3"});
    click(button(cross, "Command3"));  // the complement of the third card
    // The third card's complement is expected at position 8, not at 6, so kept positions may have
    // gaps.
    noteCards({8});
    noteShown();
    click(button(cross, "Command2"));  // Retour
    // Lets the closed screen really go before another game is opened; `cross` must not be used
    // after this.
    testsupport::processDeferredDeletes();
  }

  // Sex 0 or 1, subject 0 to 7, marital 0, 1 or -1 (not asked).
  void playQuestion(int sex, int subject, int marital) {
    // Plays one whole question and notes three texts: draw, complements and synthesis. A married
    // player gives 3 + 5 + 8 = 16 cards, the others 2 + 5 + 7 = 14.
    program->openQuestion();
    auto* quest = static_cast<question::frmQuest*>(program->gameScreen());
    QWidget* setup = quest->setupDialog();
    click(button(setup, QStringLiteral("Option2(%1)").arg(sex)));
    click(button(setup, QStringLiteral("Option1(%1)").arg(subject)));
    if (marital >= 0) click(button(setup, QStringLiteral("Option3(%1)").arg(marital)));
    click(button(setup, "Command1"));  // Validation
    // Validation already draws cards but no reading is noted here. Without a spouse position 3
    // stays unused, and the next draw still starts at 4.
    noteCards(marital == 1 ? std::initializer_list<int>{1, 2, 3}
                           : std::initializer_list<int>{1, 2});
    click(button(quest, "Command1"));  // Tirage
    noteCards({4, 5, 6, 7, 8});
    noteShown();
    click(button(quest, "Command3"));  // Compléments
    // Position 11 is left out in the same games that have no position 3; the later positions do
    // not move up.
    if (marital == 1) {
      noteCards({9, 10, 11, 12, 13, 14, 15, 16});
    } else {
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
    // The list has the newest entry first. With nothing kept an empty record comes back, so a
    // comparison with the noted cards fails instead of reading a missing entry.
    const auto entries = store->list();
    if (entries.empty()) return {};
    GameRecord game = store->entry(entries.front().id).value();
    for (ShownText& text : game.texts) {
      text.text = windows::displayText(text.text).toStdString();
    }
    return game;
  }

  // Must stay the first member: data_ and config_ are initialized from its path, and since members
  // are destroyed in reverse order the folder outlasts everything that uses it.
  testsupport::ScratchDirectory scratch;
  testsupport::EnvironmentVariable data_;
  testsupport::EnvironmentVariable config_;
  engine::Lancement lancement;
  std::unique_ptr<journal::JournalStore> store;
  // Built from `lancement` and handed the store, so it is declared after both; the destructor
  // resets it before either goes.
  std::unique_ptr<app::Program> program;
  ScriptedRankAsker asker;
  std::vector<engine::Problem> told;
  // Both lists grow over every game played in this Run, so they equal a single kept entry only
  // after exactly one game.
  std::vector<ShownCard> cards;
  std::vector<ShownText> shown;
};

// A small fixed game for the export tests. Its text has \r\n line ends and its positions jump from
// 1 to 4, so line-end conversion and the printing of real positions both show in the result.
GameRecord sample() {
  return {engine::GameKind::Question,
          "2024-05-02 09:05:00",
          {"Féminin", "Un procès", "Célibataire"},
          {{1, "02", "La Femme"}, {4, "07", "Le Voyage"}},
          {{"Explication des Lames", "Première Lame.\r\nLe Voyage — départ\r\nUne malle."}}};
}

}  // namespace

// Holds no members: each test builds what it needs locally, so nothing passes from one test or
// data row to the next.
class JournalWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void playedGamesKeepWhatWasShown_data();
  void playedGamesKeepWhatWasShown();
  void aGameLeftBeforeItsFirstCardIsNotKept();
  void theViewerKeepsNothing();
  void journalWindowListsSearchesAndDeletes();
  void stopKeepingBox();
  void ctrlJOpensTheJournalFromAnyWindow();
  void readingAsSaved_data();
  void readingAsSaved();
  void savedTextAndPdfReadBack();
};

// The setup column holds sex, subject and status in that order; an empty string stands for a
// question that was not asked, as all three are for the cross.
void JournalWindowTest::playedGamesKeepWhatWasShown_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QStringList>("setup");
  QTest::newRow("cross") << "cross" << QStringList{"", "", ""};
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
  if (game == "married") run.playQuestion(0, 0, 1);
  // The numbers are the option buttons' indexes: sex 1 is "Féminin", subject 4 "Un procès" and
  // marital 0 "Célibataire", as the row expects.
  if (game == "single") run.playQuestion(1, 4, 0);
  if (game == "relation") run.playQuestion(0, 7, -1);
  const GameRecord kept = run.lastKept();
  QCOMPARE(kept.game, game == "cross" ? engine::GameKind::Cross : engine::GameKind::Question);
  QCOMPARE(kept.setup.sex, setup[0].toStdString());
  QCOMPARE(kept.setup.subject, setup[1].toStdString());
  QCOMPARE(kept.setup.status, setup[2].toStdString());
  // These are whole-list comparisons, so a card or text that is missing, repeated or out of order
  // fails too.
  QCOMPARE(kept.cards, run.cards);
  QCOMPARE(kept.texts, run.shown);
  // One game makes one entry, however many readings it showed; the cross alone shows seven.
  QCOMPARE(run.store->list().size(), std::size_t(1));
  QVERIFY(run.told.empty());
}

// All the choices are made, but the dialog is cancelled before Validation, the step that draws the
// first cards.
void JournalWindowTest::aGameLeftBeforeItsFirstCardIsNotKept() {
  Run run;
  run.program->openQuestion();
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
  // The viewer's buttons are picked by their label, not by object name.
  for (QAbstractButton* control : viewer->findChildren<QAbstractButton*>()) {
    if (control->text() == QStringLiteral("Suivante")) click(control);
  }
  QVERIFY(run.store->list().empty());
}

void JournalWindowTest::journalWindowListsSearchesAndDeletes() {
  Run run;
  run.playCross();
  run.playQuestion(1, 4, 0);
  // Taken while the question is the latest game, since the engine answers for the cards it holds
  // now.
  const std::string question = run.lancement.CardNumberAt(4);
  run.program->windows().showJournal();
  windows::JournalWindow* window = run.program->windows().journalWindow();
  QVERIFY(window && window->isVisible());
  auto* list = window->findChild<QListWidget*>("entries");
  auto* text = window->findChild<QPlainTextEdit*>("entryText");
  auto* search = window->findChild<QLineEdit*>("search");
  QCOMPARE(list->count(), 2);
  QVERIFY(list->item(0)->text().contains(QStringLiteral("Les Questions")));
  QVERIFY(list->item(1)->text().contains(QStringLiteral("La Croix")));
  // The newest is chosen; its text holds the last reading shown.
  QVERIFY(text->toPlainText().contains(QString::fromStdString(run.shown.back().text)));
  list->setCurrentRow(1);
  QVERIFY(text->toPlainText().startsWith(QStringLiteral("La Croix\n")));

  // The card's text belongs to the question's readings, so the list must shrink from two entries
  // to one.
  search->setText(QString::fromStdString("Sens " + question));
  QCOMPARE(list->count(), 1);
  QVERIFY(list->item(0)->text().contains(QStringLiteral("Les Questions")));
  // A search without a match has to empty the text pane as well, or it would go on showing an
  // entry that is no longer listed.
  search->setText(QStringLiteral("licorne"));
  QCOMPARE(list->count(), 0);
  QVERIFY(text->toPlainText().isEmpty());
  // Both entries must be listed again before the deletions; the first one removed is then the
  // question, leaving the cross.
  search->clear();

  QStringList asked;
  bool answer = false;
  // Stands in for the dialog, which would wait for a player. It captures locals by reference, so
  // the window may ask only while this test runs.
  window->setConfirmation([&](QWidget*, const QString& asking) {
    asked << asking;
    return answer;
  });
  click(button(window, "remove"));
  QCOMPARE(asked.size(), 1);
  QCOMPARE(list->count(), 2);  // answered no
  answer = true;
  click(button(window, "remove"));
  QCOMPARE(asked.size(), 2);
  QCOMPARE(list->count(), 1);
  QCOMPARE(run.store->list().size(), std::size_t(1));
  QVERIFY(list->item(0)->text().contains(QStringLiteral("La Croix")));
  // Deleting everything asks one question for the whole journal, not one for each entry.
  click(button(window, "removeAll"));
  QCOMPARE(asked.size(), 3);
  QCOMPARE(list->count(), 0);
  QVERIFY(run.store->list().empty());
}

// The count after the second cross is 1, not 2: a game played while the box was checked is not
// added once it is cleared.
void JournalWindowTest::stopKeepingBox() {
  Run run;
  run.program->windows().showJournal();
  auto* box = run.program->windows().journalWindow()->findChild<QCheckBox*>("stopKeeping");
  QVERIFY(!box->isChecked());
  box->click();
  run.playCross();
  QVERIFY(run.store->list().empty());
  box->click();
  run.playCross();
  QCOMPARE(run.store->list().size(), std::size_t(1));
}

void JournalWindowTest::ctrlJOpensTheJournalFromAnyWindow() {
  Run run;
  run.program->openCross();
  QWidget* cross = run.program->gameScreen();
  // Draws a card so that there is a reading to show and a game to list.
  click(button(cross, "Command1"));
  for (QWidget* window : {cross, static_cast<QWidget*>(&run.reading())}) {
    // The window left by the previous pass must be gone, or the key press could do nothing and the
    // checks would still succeed.
    if (run.program->windows().journalWindow()) run.program->windows().journalWindow()->close();
    testsupport::processDeferredDeletes();
    QVERIFY(!run.program->windows().journalWindow());
    QTest::keyClick(window, Qt::Key_J, Qt::ControlModifier);
    QVERIFY(run.program->windows().journalWindow());
    QVERIFY(run.program->windows().journalWindow()->isVisible());
  }
  // The game shown so far is already in it.
  QCOMPARE(run.program->windows().journalWindow()->findChild<QListWidget*>("entries")->count(), 1);
  // The reading window's Ctrl+S and Ctrl+P ask its owner to save and print (here, without the
  // owner's dialogs).
  QObject::disconnect(&run.reading(), &windows::frmAide::saveAsked, nullptr, nullptr);
  QObject::disconnect(&run.reading(), &windows::frmAide::printAsked, nullptr, nullptr);
  // The spies come after the disconnects: a disconnect with a null receiver drops every connection
  // of the signal, a spy's included.
  QSignalSpy save(&run.reading(), &windows::frmAide::saveAsked);
  QSignalSpy print(&run.reading(), &windows::frmAide::printAsked);
  // The actions are found by the platform's standard shortcuts and triggered directly. The counts
  // of exactly 1 also rule out two actions with the same shortcut.
  for (QAction* action : run.reading().actions()) {
    if (action->shortcut() == QKeySequence(QKeySequence::Save) ||
        action->shortcut() == QKeySequence(QKeySequence::Print)) {
      action->trigger();
    }
  }
  QCOMPARE(save.count(), 1);
  QCOMPARE(print.count(), 1);
}

// The kept time "2024-05-02 09:05:00" is expected as "02/05/2024 à 09:05", day first and without
// seconds. Without a game the heading and the blank line after it disappear, and only titles and
// texts remain.
void JournalWindowTest::readingAsSaved_data() {
  QTest::addColumn<bool>("withGame");
  QTest::addColumn<QString>("expected");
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
  QCOMPARE(QString::fromStdString(engine::gameText(withGame ? &game : nullptr, game.texts)),
           expected);
}

// The text file must match the reading exactly; the PDF is checked through its extracted words, as
// its layout is its own.
void JournalWindowTest::savedTextAndPdfReadBack() {
  testsupport::ScratchDirectory scratch;
  const GameRecord game = sample();
  const QString reading = QString::fromStdString(engine::gameText(&game, game.texts));
  QVERIFY(windows::saveReadingAsText("lecture.txt", reading));
  QCOMPARE(QString::fromStdString(testsupport::readFile("lecture.txt")), reading);

  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", reading));
  QProcess pdftotext;
  // Needs the external pdftotext program. The final "-" sends the text to standard output, and the
  // UTF-8 option matches the decoding below, which the accents depend on.
  pdftotext.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "lecture.pdf", "-"});
  QVERIFY2(pdftotext.waitForFinished(), "pdftotext (poppler-utils) did not run");
  QCOMPARE(pdftotext.exitCode(), 0);
  const QString read = QString::fromUtf8(pdftotext.readAllStandardOutput());
  // Lines are looked up one at a time and trimmed, because extraction may change indents and blank
  // lines: "  position 1 : La Femme (02)" is searched without its two leading spaces.
  for (const QString& line : reading.split('\n', Qt::SkipEmptyParts)) {
    QVERIFY2(read.contains(line.trimmed()), qPrintable(line));
  }
  // A folder that does not exist must come back as false from both writers.
  QVERIFY(!windows::saveReadingAsText("no-such-folder/lecture.txt", reading));
  QVERIFY(!windows::saveReadingAsPdf("no-such-folder/lecture.pdf", reading));
}

// Creates a full QApplication, which the widgets need.
QTEST_MAIN(JournalWindowTest)
#include "JournalWindowTest.moc"
