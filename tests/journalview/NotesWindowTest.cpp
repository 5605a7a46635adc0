// "Mes notes" in the journal window as the player types: kept across runs and marked in the list,
// kept when the program is killed a second after the last key, saved when the keyboard leaves
// it, undo and the cursor kept while the list is read again, the note of a game the search hides
// kept, the search's words found in a note and marked there, the note in the saved text and the
// PDF; "Ajouter une note…" during a game in the menus, and why it is not offered; the backup's
// button, its file dialogs and what it tells.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../app/RunningProgram.h"
#include "Fixtures.h"
#include "GreyFaces.h"
#include "ScratchHome.h"
#include "engine/GameText.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"
#include "windows/GameActions.h"
#include "windows/JournalTransfer.h"
#include "windows/ReadingExport.h"

namespace {

using engine::GameKind;
using engine::GameRecord;

GameRecord keptGame(const std::string& playedAt, const std::string& card,
                    const std::string& words) {
  GameRecord game{GameKind::Cross, playedAt, {}, {}, {}};
  game.cards = {{1, card, "Lame " + card}};
  game.texts = {{"La Dominante de votre question.", words}};
  return game;
}

QPlainTextEdit* noteOf(QWidget* window) {
  return window->findChild<QPlainTextEdit*>(QStringLiteral("note"));
}

QListView* listOf(QWidget* window) {
  return window->findChild<QListView*>(QStringLiteral("entries"));
}

int rows(const QListView* list) {
  return list->model()->rowCount();
}

QString rowText(const QListView* list, int row, int role = Qt::DisplayRole) {
  return list->model()->index(row, 0).data(role).toString();
}

// Answers the modal dialogs that show, one after the other, each with the next of `answers`;
// keeps what each showed: its text, or for a file dialog its title and the name it proposed.
class Dialogs {
 public:
  explicit Dialogs(std::vector<std::function<void(QWidget*)>> answers)
      : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == answered_ || seen_.size() == qsizetype(answers_.size())) return;
      answered_ = modal;
      auto* box = qobject_cast<QMessageBox*>(modal);
      auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      seen_ << (box ? box->text() : modal->windowTitle() + (name ? " : " + name->text() : ""));
      answers_[seen_.size() - 1](modal);
    });
    poll_.start(20);
  }
  const QStringList& seen() const { return seen_; }

 private:
  std::vector<std::function<void(QWidget*)>> answers_;
  QTimer poll_;
  QPointer<QWidget> answered_;
  QStringList seen_;
};

// A file dialog answered with `file`, typed over the name it proposed.
std::function<void(QWidget*)> fileAnswer(const QString& file) {
  return [file](QWidget* modal) {
    auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!qobject_cast<QFileDialog*>(modal) || !name) {
      modal->close();
      return;
    }
    name->setText(file);
    QTest::keyClick(name, Qt::Key_Return);
  };
}

void closeIt(QWidget* modal) {
  modal->close();
}

}  // namespace

class NotesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void typedNoteIsKeptAcrossRunsAndMarked();
  void keptWhenKilledASecondAfterTheLastKey();
  void undoAndCursorStayWhileTheListIsReadAgain();
  void noteOfAGameTheSearchHidesIsKept();
  void savedWhenTheKeyboardLeavesIt();
  void searchFindsTheNoteAndMarksIt();
  void savedTextAndPdfCarryTheNoteAsTyped();
  void addANoteDuringAGame();
  void backupButtonExportsAndImports();

 private:
  QString journalFile() const { return QString::fromStdString(home_->journalFile().string()); }
  void openStore() {
    store_ = std::make_unique<journal::JournalStore>(journalFile(), [](const engine::Problem&) {});
  }
  journalview::JournalWindow* openWindow() {
    window_ = new journalview::JournalWindow(*store_, testsupport::greyFaces(),
                                             [](int card) { return std::to_string(card); });
    window_->show();
    return window_;
  }
  // Chooses the list's row whose game was played at `playedAt`.
  void choose(const std::string& playedAt) {
    QListView* list = listOf(window_);
    for (int row = 0; row < rows(list); ++row) {
      if (rowText(list, row).contains(QString::fromStdString(engine::shownDate(playedAt)))) {
        list->setCurrentIndex(list->model()->index(row, 0));
        return;
      }
    }
    QFAIL("no such row");
  }
  std::string keptNote(int row) { return store_->entry(store_->list().at(row).id).value().note; }

  std::unique_ptr<testsupport::ScratchHome> home_;
  std::unique_ptr<journal::JournalStore> store_;
  QPointer<journalview::JournalWindow> window_;
};

void NotesWindowTest::init() {
  home_ = std::make_unique<testsupport::ScratchHome>();
  openStore();
  store_->add(keptGame("2024-05-01 14:03:00", "05", "Un matin clair."));
  store_->add(keptGame("2024-05-02 15:04:00", "12", "Traverser la rivière."));
}

void NotesWindowTest::cleanup() {
  delete window_;
  store_.reset();
  home_.reset();
}

void NotesWindowTest::typedNoteIsKeptAcrossRunsAndMarked() {
  openWindow();
  choose("2024-05-01 14:03:00");
  QPlainTextEdit* note = noteOf(window_);
  QVERIFY(note->isEnabled());
  QTest::keyClicks(note, QStringLiteral("Une lettre "));
  note->insertPlainText(QStringLiteral("reçue."));
  QTest::keyClick(note, Qt::Key_Return);
  QTest::keyClick(note, Qt::Key_Return);
  QTest::keyClicks(note, QStringLiteral("Puis un voyage."));
  const std::string typed = "Une lettre reçue.\n\nPuis un voyage.";
  // Written without anything else done.
  QTRY_COMPARE(keptNote(1), typed);
  QVERIFY(rowText(listOf(window_), 1).startsWith(QStringLiteral("✎ ")));
  QVERIFY(!rowText(listOf(window_), 0).startsWith(QStringLiteral("✎")));
  QVERIFY(rowText(listOf(window_), 1, Qt::AccessibleTextRole)
              .endsWith(QStringLiteral("avec une note")));
  // Typed last, then the window closed at once.
  QTest::keyClicks(note, QStringLiteral(" Fin."));
  window_->close();
  QTRY_VERIFY(!window_);
  store_.reset();

  openStore();
  openWindow();
  QVERIFY(rowText(listOf(window_), 1).startsWith(QStringLiteral("✎ ")));
  choose("2024-05-01 14:03:00");
  QCOMPARE(noteOf(window_)->toPlainText(), QString::fromStdString(typed + " Fin."));
  // Emptied, it is no note.
  noteOf(window_)->selectAll();
  QTest::keyClick(noteOf(window_), Qt::Key_Delete);
  window_->close();
  QCOMPARE(keptNote(1), std::string());
  QVERIFY(!store_->list().at(1).hasNote);
}

// The player types, and a second after the last key the program is killed (SIGKILL): the note
// is kept whole.
void NotesWindowTest::keptWhenKilledASecondAfterTheLastKey() {
  store_.reset();
  const QString words = QStringLiteral("Ecrit puis coupe net, sans rien fermer.");
  QProcess typist;
  typist.start(QStringLiteral(VP_NOTE_TYPIST), {words});
  QVERIFY(typist.waitForStarted());
  QVERIFY(typist.waitForReadyRead(20000));
  QCOMPARE(typist.readLine().trimmed(), QByteArray("typed"));
  QTest::qWait(1000);
  typist.kill();
  QVERIFY(typist.waitForFinished());
  QCOMPARE(typist.exitStatus(), QProcess::CrashExit);
  openStore();
  QCOMPARE(keptNote(0), words.toStdString());
  QVERIFY(store_->list().at(0).hasNote);
}

// The window reads the list again when it is brought to the front (Ctrl+J, a game kept): the
// note being typed keeps its undo and its cursor; a note left keeps its cursor for the run.
void NotesWindowTest::undoAndCursorStayWhileTheListIsReadAgain() {
  store_->setNote(store_->list().at(1).id, "Déjà écrite.");
  openWindow();
  // A note shown the first time: the cursor at its end.
  choose("2024-05-01 14:03:00");
  QPlainTextEdit* note = noteOf(window_);
  QCOMPARE(note->textCursor().position(), QStringLiteral("Déjà écrite.").size());
  choose("2024-05-02 15:04:00");
  QTest::keyClicks(note, QStringLiteral("abc def"));
  QTextCursor cursor = note->textCursor();
  cursor.setPosition(3);
  note->setTextCursor(cursor);
  window_->refresh();
  QCOMPARE(note->textCursor().position(), 3);
  QVERIFY(note->document()->isUndoAvailable());
  note->undo();
  QVERIFY(note->toPlainText() != QStringLiteral("abc def"));
  note->redo();
  QCOMPARE(note->toPlainText(), QStringLiteral("abc def"));
  cursor.setPosition(5);
  note->setTextCursor(cursor);
  choose("2024-05-01 14:03:00");
  QCOMPARE(note->toPlainText(), QStringLiteral("Déjà écrite."));
  choose("2024-05-02 15:04:00");
  QCOMPARE(note->toPlainText(), QStringLiteral("abc def"));
  QCOMPARE(note->textCursor().position(), 5);
}

void NotesWindowTest::noteOfAGameTheSearchHidesIsKept() {
  openWindow();
  choose("2024-05-01 14:03:00");
  QTest::keyClicks(noteOf(window_), QStringLiteral("Gardee malgre la recherche."));
  // At once, before the note's own save.
  window_->findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("rivière"));
  QCOMPARE(rows(listOf(window_)), 1);
  QCOMPARE(keptNote(1), std::string("Gardee malgre la recherche."));
  QCOMPARE(noteOf(window_)->toPlainText(), QString());
  window_->findChild<QLineEdit*>(QStringLiteral("search"))->clear();
  choose("2024-05-01 14:03:00");
  QCOMPARE(noteOf(window_)->toPlainText(), QStringLiteral("Gardee malgre la recherche."));
}

void NotesWindowTest::savedWhenTheKeyboardLeavesIt() {
  openWindow();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_));
  choose("2024-05-01 14:03:00");
  noteOf(window_)->setFocus();
  QTest::keyClicks(noteOf(window_), QStringLiteral("Avant de chercher."));
  window_->findChild<QLineEdit*>(QStringLiteral("search"))->setFocus();
  QCOMPARE(keptNote(1), std::string("Avant de chercher."));
}

void NotesWindowTest::searchFindsTheNoteAndMarksIt() {
  store_->setNote(store_->list().at(1).id, "Premier jour.\nUne lettre reçue, enfin.");
  openWindow();
  window_->findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("lettre recue"));
  QCOMPARE(rows(listOf(window_)), 1);
  QVERIFY(rowText(listOf(window_), 0).contains(QStringLiteral("01/05/2024")));
  QPlainTextEdit* note = noteOf(window_);
  QCOMPARE(note->toPlainText(), QStringLiteral("Premier jour.\nUne lettre reçue, enfin."));
  // The second line's marks: "lettre" and "reçue".
  const QTextBlock line = note->document()->findBlockByNumber(1);
  QList<int> marked;
  for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
    if (range.format.background().style() != Qt::NoBrush) marked << range.start << range.length;
  }
  QCOMPARE(marked, (QList<int>{4, 6, 11, 5}));
  QVERIFY(note->document()->findBlockByNumber(0).layout()->formats().isEmpty());
  // Marked without touching the note: nothing to undo, nothing written.
  QVERIFY(!note->document()->isUndoAvailable());
}

void NotesWindowTest::savedTextAndPdfCarryTheNoteAsTyped() {
  openWindow();
  choose("2024-05-01 14:03:00");
  QTest::keyClicks(noteOf(window_), QStringLiteral("Ecrite a l'instant,"));
  QTest::keyClick(noteOf(window_), Qt::Key_Return);
  QTest::keyClicks(noteOf(window_), QStringLiteral("sur deux lignes."));
  // Saved at once, the note as it is typed.
  const windows::Reading reading = window_->chosenReading();
  QVERIFY(windows::readingText(reading).endsWith(
      QStringLiteral("Mes notes\nEcrite a l'instant,\nsur deux lignes.\n")));
  const QString pdf = QString::fromStdString((home_->scratch.path() / "lecture.pdf").string());
  QVERIFY(windows::saveReadingAsPdf(pdf, reading, testsupport::greyFaces()));
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", pdf, "-"});
  QVERIFY2(pdftotext.waitForFinished(), "pdftotext (poppler-utils) did not run");
  const QString read = QString::fromUtf8(pdftotext.readAllStandardOutput());
  QVERIFY2(read.contains(QStringLiteral("Mes notes\n\nEcrite a l'instant,\nsur deux lignes.")) ||
               read.contains(QStringLiteral("Mes notes\nEcrite a l'instant,\nsur deux lignes.")),
           qPrintable(read));
  // The page above the box does not show the note twice.
  QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("entryText"))
               ->property("plainText")
               .toString()
               .contains(QStringLiteral("Mes notes")));
}

// "Ajouter une note…" is offered once the journal keeps the game in progress, and says why not
// before; it opens the journal at the game's note, the keyboard in it.
void NotesWindowTest::addANoteDuringAGame() {
  apptest::RunningProgram run;
  run.lancement.SetJournal(store_.get());
  run.program->windows().setJournalStore(store_.get());
  run.program->StartUp();
  windows::GameActions& actions = windows::GameActions::shared();
  QAction* addNote = actions.addNote();
  const auto offer = [&] {
    actions.askNoteOffer();
    return addNote->isEnabled() ? QString() : addNote->toolTip();
  };
  QVERIFY(offer().contains(QStringLiteral("Aucun tirage n'est en cours")));
  store_->setKeeping(false);
  run.program->openGame(GameKind::Cross);
  run.program->gameScreen()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  QVERIFY(offer().contains(QStringLiteral("Garder les tirages")));
  run.program->returnToMenu();
  testsupport::processDeferredDeletes();
  store_->setKeeping(true);
  run.program->openGame(GameKind::Cross);
  QVERIFY(offer().contains(QStringLiteral("première lame lue")));
  run.program->gameScreen()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  QCOMPARE(offer(), QString());
  // The reading window's menu offers it too.
  QPlainTextEdit* text = run.program->windows().readingWindow().Text1();
  QAction* offered = nullptr;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* item : menu->actions()) {
        if (item->text() == QStringLiteral("Ajouter une &note…")) offered = item;
      }
      menu->close();
    }
  });
  emit text->customContextMenuRequested(QPoint(10, 10));
  QCOMPARE(offered, addNote);
  QVERIFY(offered->isEnabled());
  // The search hides the game: it is cleared.
  run.program->windows().showJournal();
  QWidget* journal = run.program->windows().journalWindow();
  journal->findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("rivière"));
  addNote->trigger();
  QCOMPARE(journal->findChild<QLineEdit*>(QStringLiteral("search"))->text(), QString());
  QCOMPARE(journal->focusWidget(), noteOf(journal));
  const long long entry = run.lancement.CurrentEntry();
  QCOMPARE(store_->list().at(0).id, entry);
  QCOMPARE(listOf(journal)->currentIndex().row(), 0);
  QTest::keyClicks(noteOf(journal), QStringLiteral("Pendant le tirage."));
  // The game goes on: the note stays.
  run.program->gameScreen()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  journal->close();
  QCOMPARE(store_->entry(entry).value().note, std::string("Pendant le tirage."));
  QCOMPARE(store_->entry(entry).value().cards.size(), std::size_t(2));
  // Deleted from the journal, the game takes no note.
  store_->remove(entry);
  QVERIFY(offer().contains(QStringLiteral("supprimé")));
}

// "Sauvegarde" exports the journal to the file chosen and imports one, saying what it added or
// why it refused the file.
void NotesWindowTest::backupButtonExportsAndImports() {
  store_->setNote(store_->list().at(0).id, "Une note à garder.");
  openWindow();
  auto* backup = window_->findChild<QPushButton*>(QStringLiteral("backup"));
  QVERIFY(backup && backup->menu());
  const QList<QAction*> items = backup->menu()->actions();
  QCOMPARE(items.size(), 2);
  const QString copy = QString::fromStdString((home_->scratch.path() / "copie.sqlite").string());
  {
    Dialogs dialogs({fileAnswer(copy)});
    items[0]->trigger();
    QCOMPARE(dialogs.seen(), QStringList{"Exporter le journal : " + windows::exportFileName()});
  }
  QTRY_VERIFY(QFileInfo(copy).size() > 0);

  // Another run's journal, empty, takes the copy's games and notes.
  window_->close();
  store_.reset();
  QFile::remove(journalFile());
  openStore();
  openWindow();
  QCOMPARE(rows(listOf(window_)), 0);
  const auto importFrom = [this](const QString& file) {
    Dialogs dialogs({fileAnswer(file), closeIt});
    window_->findChild<QPushButton*>(QStringLiteral("backup"))->menu()->actions()[1]->trigger();
    return dialogs.seen();
  };
  QCOMPARE(importFrom(copy),
           (QStringList{"Importer un journal : ", "2 tirages ajoutés au journal."}));
  QCOMPARE(rows(listOf(window_)), 2);
  QVERIFY(rowText(listOf(window_), 0).startsWith(QStringLiteral("✎ ")));
  // A file of another kind is refused, and said so.
  const QString text = QString::fromStdString((home_->scratch.path() / "notes.txt").string());
  testsupport::writeFile(text.toStdString(), std::string(2048, 'x'));
  QCOMPARE(importFrom(text).value(1), QStringLiteral("« notes.txt » n'est pas un journal des "
                                                     "tirages du Jeu Valpernoise : rien n'est "
                                                     "importé."));
  QCOMPARE(rows(listOf(window_)), 2);
}

QTEST_MAIN(NotesWindowTest)
#include "NotesWindowTest.moc"
