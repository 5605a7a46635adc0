// The problems as the player is told them: each kind in its French sentence, naming its subject;
// a box for each, but a card picture on standard error alone; the box once the click that met the
// problem has ended, over the window the player was using, active, its text whole; the settings'
// problems met before the program starts told once it has.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "Fixtures.h"
#include "QtTestSupport.h"
#include "ScratchSettings.h"

#include "app/ProblemNotices.h"
#include "app/ProblemWording.h"
#include "app/Session.h"
#include "app/frmIntro.h"
#include "journal/SettingsFile.h"
#include "menus/GameSize.h"

using engine::Problem;
using engine::ProblemKind;

// Lets a Problem be stored in a QVariant, and so serve as a column of the test table. The macro
// must stand outside any namespace and come before the first use of the type in addColumn or
// QFETCH.
Q_DECLARE_METATYPE(engine::Problem)

class ProblemNoticesTest : public QObject {
  Q_OBJECT

  static QList<QMessageBox*> visibleBoxes() {
    QList<QMessageBox*> boxes;
    // The notices hand out no pointer to their boxes, so these are found among the application's
    // top-level widgets. A box that is closed but not yet deleted is left out. The list has no
    // promised order, so the tests use front() only where one box is expected.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box && box->isVisible()) boxes.append(box);
    }
    return boxes;
  }

 private slots:
  void sentences_data() {
    QTest::addColumn<Problem>("problem");
    // The sentences are narrow literals, which QtTest turns into QString as UTF-8, so the accents
    // and the « » depend on this source being saved in that encoding.
    QTest::addColumn<QString>("sentence");
    QTest::newRow("knowledge base missing")
        << Problem{ProblemKind::KnowledgeBaseMissing, "kvr.dir"}
        << "Le fichier « kvr.dir » est absent ou illisible : les textes des lames ne peuvent pas "
           "être affichés.";
    QTest::newRow("knowledge base too short")
        << Problem{ProblemKind::KnowledgeBaseTooShort, "kvr.dir"}
        << "Le fichier « kvr.dir » est vide ou trop court : il ne contient aucun texte.";
    QTest::newRow("knowledge base unreadable")
        << Problem{ProblemKind::KnowledgeBaseUnreadable, "kvr.dir"}
        << "La lecture du fichier « kvr.dir » a échoué : des textes peuvent manquer.";
    QTest::newRow("knowledge base damaged")
        << Problem{ProblemKind::KnowledgeBaseDamaged, "kvr.dir"}
        << "Le fichier « kvr.dir » est endommagé : des textes peuvent manquer ou être "
           "incomplets.";
    QTest::newRow("no reading folder")
        << Problem{ProblemKind::ReadingFolderNotMade, "/tmp"}
        << "Le dossier des lectures n'a pas pu être créé dans « /tmp » : les lectures sont "
           "composées en mémoire.";
    // The second text of a Problem depends on its kind: here it is the folder, for a card picture
    // or a journal fault the cause, for a journal moved aside its new path, and for a bad setting
    // the file that holds it.
    QTest::newRow("no reading file")
        << Problem{ProblemKind::ReadingFileNotMade, "texte.txt", "/tmp/valpernoise-ab"}
        << "Le fichier de lecture « texte.txt » n'a pas pu être créé dans "
           "« /tmp/valpernoise-ab » : la lecture est composée en mémoire.";
    QTest::newRow("reading file cut")
        << Problem{ProblemKind::ReadingFileCut, "/r/texte.txt"}
        << "Le fichier de lecture « /r/texte.txt » n'a pas pu être écrit entièrement.";
    QTest::newRow("reading file not read back")
        << Problem{ProblemKind::ReadingFileNotReread, "/r/texte.txt"}
        << "Le fichier de lecture « /r/texte.txt » n'a pas pu être relu.";
    QTest::newRow("reading file not deleted")
        << Problem{ProblemKind::ReadingFileNotDeleted, "/r/texte.txt"}
        << "Le fichier de lecture « /r/texte.txt » n'a pas pu être supprimé.";
    // The one sentence here that puts its subject without « » and as a lead-in: it goes to
    // standard error, not into a box.
    QTest::newRow("card picture")
        << Problem{ProblemKind::CardPictureUnreadable, "./kvr05.jpg", "File not found"}
        << "Image de carte introuvable ou illisible : ./kvr05.jpg (File not found)";
    QTest::newRow("journal locked")
        << Problem{ProblemKind::JournalLocked, "/d/journal.sqlite"}
        << "Le journal des tirages « /d/journal.sqlite » est occupé par une autre copie du jeu : "
           "les tirages de cette séance ne sont pas gardés.";
    QTest::newRow("journal damaged")
        << Problem{ProblemKind::JournalDamaged, "/d/journal.sqlite"}
        << "Le journal des tirages « /d/journal.sqlite » est endommagé : les tirages de cette "
           "séance ne sont pas gardés.";
    // The problem carries the journal's path, but the sentence names its folder:
    // "/d/journal.sqlite" gives "/d".
    QTest::newRow("journal folder unwritable")
        << Problem{ProblemKind::JournalUnwritable, "/d/journal.sqlite"}
        << "Le dossier « /d » ne peut pas être écrit : les tirages de cette séance ne sont pas "
           "gardés.";
    QTest::newRow("disk full") << Problem{ProblemKind::JournalDiskFull, "/d/journal.sqlite"}
                               << "Le disque est plein : le journal des tirages "
                                  "« /d/journal.sqlite » ne peut plus être écrit, les tirages "
                                  "de cette séance ne sont plus gardés.";
    // The cause is put in brackets as it was given, in English, without translation.
    QTest::newRow("other journal fault")
        << Problem{ProblemKind::JournalFailed, "/d/journal.sqlite", "disk I/O error"}
        << "Le journal des tirages « /d/journal.sqlite » ne peut pas être écrit (disk I/O "
           "error) : les tirages de cette séance ne sont pas gardés.";
    // The old journal is named by its full path and the new one by its file name alone: "/d/" is
    // dropped from the second text.
    QTest::newRow("journal moved aside")
        << Problem{ProblemKind::JournalMovedAside, "/d/journal.sqlite",
                   "/d/journal.sqlite.damaged-20240501-140327"}
        << "Le journal des tirages « /d/journal.sqlite » était endommagé : il est mis de côté "
           "sous le nom « journal.sqlite.damaged-20240501-140327 » et un nouveau journal "
           "commence.";
    QTest::newRow("journal from a later version")
        << Problem{ProblemKind::JournalNewer, "/d/journal.sqlite"}
        << "Le journal des tirages « /d/journal.sqlite » vient d'une version plus récente du "
           "jeu : il est laissé tel quel et les tirages de cette séance ne sont pas gardés.";
    QTest::newRow("journal made read-only")
        << Problem{ProblemKind::JournalReadOnly, "/d/journal.sqlite"}
        << "Le journal des tirages « /d/journal.sqlite » est en lecture seule : il est laissé "
           "tel quel et les tirages de cette séance ne sont pas gardés.";
    QTest::newRow("settings not a regular file")
        << Problem{ProblemKind::SettingsUnreadable, "/c/valpernoise.conf"}
        << "Le fichier de réglages « /c/valpernoise.conf » n'est pas un fichier ordinaire ou ne "
           "peut pas être lu : le jeu prend ses réglages par défaut.";
    // The limit of 64 Kio is part of the wording; the problem itself carries only the path, so a
    // change of the limit has to be made in the sentence too.
    QTest::newRow("settings too large")
        << Problem{ProblemKind::SettingsTooLarge, "/c/valpernoise.conf"}
        << "Le fichier de réglages « /c/valpernoise.conf » est trop grand (plus de 64 Kio) : il "
           "est ignoré et laissé tel quel, le jeu prend ses réglages par défaut.";
    // For this kind the setting's key comes first and the file second, the other way round from
    // what the other settings rows might suggest.
    QTest::newRow("setting unreadable")
        << Problem{ProblemKind::SettingsValueBad, "journal/keep", "/c/valpernoise.conf"}
        << "Le réglage « journal/keep » du fichier « /c/valpernoise.conf » a une valeur "
           "illisible : le jeu prend sa valeur par défaut.";
    QTest::newRow("settings unwritable")
        << Problem{ProblemKind::SettingsUnwritable, "/c/valpernoise.conf"}
        << "Le fichier de réglages « /c/valpernoise.conf » ne peut pas être écrit : le réglage "
           "choisi vaut pour cette séance seulement.";
  }
  void sentences() {
    QFETCH(Problem, problem);
    QFETCH(QString, sentence);
    // Compared whole, so a change in spacing or punctuation fails too.
    QCOMPARE(app::problemSentence(problem), sentence);
  }

  void aBoxForAProblemAndNoneForAPicture() {
    app::ProblemNotices notices;
    // Must be announced before the report. It also makes the test fail if the warning is never
    // printed, so it proves that the picture's problem reached standard error.
    QTest::ignoreMessage(QtWarningMsg,
                         "Image de carte introuvable ou illisible : kvr05.jpg (vide)");
    notices.report({ProblemKind::CardPictureUnreadable, "kvr05.jpg", "vide"});
    QVERIFY(visibleBoxes().isEmpty());

    const Problem missing{ProblemKind::KnowledgeBaseMissing, "kvr.dir"};
    notices.report(missing);
    // Boxes open from the event loop, not inside report(), so the loop is run once. Finding
    // exactly one afterwards also shows that the picture's problem had not left a box waiting.
    QCoreApplication::processEvents();
    const QList<QMessageBox*> boxes = visibleBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front()->text(), app::problemSentence(missing));
    // The player can go on using the game without answering the box first.
    QCOMPARE(boxes.front()->windowModality(), Qt::NonModal);
  }

  // A game size the game cannot read, met before the application starts: told once, in a box,
  // once the program has started on its menu; the game at 100 %.
  void aDamagedGameSizeToldOnceStarted() {
    // The scratch settings and the data folder's variable are declared outside the inner block, so
    // they still hold while the session is being destroyed.
    const testsupport::ScratchSettings settings;
    const testsupport::EnvironmentVariable data("XDG_DATA_HOME",
                                                (settings.scratch.path() / "data").c_str());
    std::filesystem::create_directories(settings.scratch.path() / "config/valpernoise");
    // 300 is a size the game does not accept, so applyGameSize() falls back to 100.
    testsupport::writeFile(settings.scratch.path() / "config/valpernoise/valpernoise.conf",
                           "[display]\ngameSize=300\n");
    journal::SettingsFile::tellProblemsTo(nullptr);  // as before the program's session exists
    menus::applyGameSize();
    QCOMPARE(menus::runningGameSize(), 100);
    // At 100 % the variable is left unset. Qt reads it when the application is created, which has
    // already happened here, so the test looks at the variable and not at the size of any window.
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    {
      app::Session session({settings.scratch.path()});
      session.program().StartUp();
      // StartUp() has returned but no events have been processed since, so the box is still
      // waiting; the next check runs the loop until it appears.
      QVERIFY(visibleBoxes().isEmpty());  // not before the menu
      QTRY_COMPARE(visibleBoxes().size(), 1);
      // Only the beginning is compared, because the sentence goes on with the path of the scratch
      // file.
      QVERIFY(visibleBoxes().front()->text().startsWith(
          QStringLiteral("Le réglage « display/gameSize » du fichier")));
      QVERIFY(session.program().menu()->isVisible());
      QCOMPARE(menus::chosenGameSize(), 100);  // read again: told no more
      // Gives a second box time to appear; without the wait, the count after it would pass simply
      // because nothing had opened yet.
      QTest::qWait(50);
      QCOMPARE(visibleBoxes().size(), 1);
      // visibleBoxes() returns a list of its own, so closing the boxes does not disturb the loop.
      // Their deletions are then run while the session still exists.
      for (QMessageBox* box : visibleBoxes()) box->close();
      testsupport::processDeferredDeletes();
    }
  }

  void boxComesUpOverTheWindowInUseAfterTheClick() {
    QWidget used;
    used.setWindowTitle(QStringLiteral("La Croix."));
    used.setGeometry(60, 80, 500, 400);
    used.show();
    QApplication::setActiveWindow(&used);
    // The box is placed over the window in use, so this one must really be active before the
    // problem is reported.
    QVERIFY(QTest::qWaitForWindowActive(&used));
    // Opened by the handler after it has reported the problem. The box must still be centred on
    // `used` and become the active window, whatever this one does.
    QWidget shownByTheClick;
    app::ProblemNotices notices;
    // Long enough to make the sentence wrap, which gives the later check of the label's height
    // something to catch.
    const Problem missing{ProblemKind::KnowledgeBaseMissing,
                          "/un/dossier/assez/long/pour/que/la/phrase/passe/la/ligne/kvr.dir"};
    // Starts as true so that the test fails if the handler never runs.
    bool boxDuringTheClick = true;
    // Stands for a click: it runs inside the event loop, and the box may appear only after it has
    // returned.
    QTimer::singleShot(0, [&] {
      notices.report(missing);
      shownByTheClick.show();
      boxDuringTheClick = !visibleBoxes().isEmpty();
    });
    QTRY_COMPARE(visibleBoxes().size(), 1);
    QVERIFY(!boxDuringTheClick);
    QMessageBox* box = visibleBoxes().front();
    // Activation is granted by the window system some time after the box is shown, so it is waited
    // for.
    QTRY_COMPARE(QApplication::activeWindow(), box);
    const QPoint offset = box->frameGeometry().center() - used.frameGeometry().center();
    // Allows two pixels in all, for the rounding of both centres.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    // The sentence whole: its label as high as its lines at its width, within the box.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->text(), app::problemSentence(missing));
    // heightForWidth() gives the height the wrapped text needs at the label's present width; a
    // lower label would cut off the last lines. The next check then maps the label into the box,
    // to show that the box does not cut it off either.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(box->rect().contains(QRect(label->mapTo(box, QPoint()), label->size())));
  }
};

QTEST_MAIN(ProblemNoticesTest)
#include "ProblemNoticesTest.moc"
