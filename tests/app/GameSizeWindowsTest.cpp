// Every window of the game inside the work area, in its designed place, at every game size a
// screen offers: the menu centred, the Cross and La Lame du jour at the top left with their
// reading window beside them, an enlarged card, the setup centred, the Question screen filling
// the work area with its reading window on the upper right quarter, and the journal window. Each
// row runs this program again at its size on an offscreen screen of its own size.

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "QtTestSupport.h"
#include "RunningProgram.h"
#include "app/frmIntro.h"
#include "journal/JournalStore.h"
#include "menus/GameSize.h"
#include "windows/Fonts.h"
#include "windows/SharedWindows.h"
#include "windows/Twips.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"
#include "windows/frmAide.h"
#include "windows/frmCarte.h"

namespace {

QRect frameOf(const QString& name) {
  QWidget* window = apptest::visibleWindow(name);
  return window ? windows::outerFrame(window) : QRect();
}

void click(const QString& window, const char* control) {
  auto* button = apptest::visibleWindow(window)->findChild<QAbstractButton*>(control);
  QVERIFY2(button, control);
  button->click();
  testsupport::processDeferredDeletes();
}

#define VERIFY_INSIDE(frame, area)                       \
  QVERIFY2(!(frame).isEmpty() && (area).contains(frame), \
           qPrintable(QStringLiteral("%1 outside %2").arg(QString(#frame), QString(#area))))

}  // namespace

class GameSizeWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { windows::installFontSubstitutes(); }

  void atEveryOfferedSize_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("screen");
    for (const QSize screen : {QSize(1280, 1024), QSize(1920, 1080), QSize(3840, 2160)}) {
      for (const int percent : menus::fittingGameSizes(screen)) {
        QTest::addRow("%dx%d at %d %%", screen.width(), screen.height(), percent)
            << percent << screen;
      }
    }
  }
  void atEveryOfferedSize() {
    QFETCH(int, percent);
    QFETCH(QSize, screen);
    QTemporaryDir folder;
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    QVERIFY(screens.open(QIODevice::WriteOnly));
    screens.write(QStringLiteral("{ \"screens\": [ { \"name\": \"s\", \"x\": 0, \"y\": 0, "
                                 "\"width\": %1, \"height\": %2, \"logicalDpi\": 96 } ] }")
                      .arg(screen.width())
                      .arg(screen.height())
                      .toUtf8());
    screens.close();
    testsupport::passAtGameSize(
        percent, {"windowsInTheirPlaces"},
        QStringLiteral("GameSizeWindowsTest::windowsInTheirPlaces()"),
        {QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + screens.fileName(),
         QStringLiteral("VP_TEST_GAME_SIZE=%1").arg(percent)});
  }

  // The run of one row, at its size.
  void windowsInTheirPlaces() {
    const int percent = qEnvironmentVariableIntValue("VP_TEST_GAME_SIZE");
    if (percent == 0) QSKIP("run by each row of atEveryOfferedSize, at its size");
    QCOMPARE(menus::runningGameSize(), percent);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), percent / 100.0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
      apptest::RunningProgram run;
      journal::JournalStore journal(QDir::current().filePath(QStringLiteral("journal.sqlite")), {});
      run.program->windows().setJournalStore(&journal);
      run.program->StartUp();
      const QRect menu = frameOf(QStringLiteral("frmIntro"));
      VERIFY_INSIDE(menu, area);
      QVERIFY(qAbs(menu.center().x() - area.center().x()) <= 1);

      run.program->menu()->Option1(3)->click();
      testsupport::processDeferredDeletes();
      click(QStringLiteral("frmCroix"), "Command1");
      const QRect cross = frameOf(QStringLiteral("frmCroix"));
      const QRect reading = frameOf(QStringLiteral("frmAide"));
      VERIFY_INSIDE(cross, area);
      VERIFY_INSIDE(reading, area);
      QCOMPARE(cross.topLeft(), area.topLeft());
      QCOMPARE(reading.topLeft(),
               QPoint(cross.right() + 1 - windows::px(windows::kReadingOverCross), area.top()));

      run.program->windows().ShowEnlargedCard(1);
      const QRect card = frameOf(QStringLiteral("frmCarte"));
      VERIFY_INSIDE(card, area);
      run.program->windows().hideEnlargedCard();

      run.program->windows().showJournal();
      const QRect journalWindow = frameOf(QStringLiteral("JournalWindow"));
      VERIFY_INSIDE(journalWindow, area);
    }
    {
      apptest::RunningProgram run;
      run.program->StartUp();
      run.program->menu()->Option1(4)->click();
      testsupport::processDeferredDeletes();
      const QRect setup = frameOf(QStringLiteral("frmTypQ"));
      VERIFY_INSIDE(setup, area);
      QVERIFY(qAbs(setup.center().x() - area.center().x()) <= 1);
      for (const char* answer : {"Option2(0)", "Option1(0)", "Option3(0)", "Command1"}) {
        click(QStringLiteral("frmTypQ"), answer);
      }
      // Maximized: its client area is as large as the work area (the offscreen platform puts
      // the frame of a maximized window around it).
      QCOMPARE(apptest::visibleWindow(QStringLiteral("frmQuest"))->size(), area.size());
      click(QStringLiteral("frmQuest"), "Command1");
      const QRect reading = frameOf(QStringLiteral("frmAide"));
      VERIFY_INSIDE(reading, area);
      // The upper right quarter, to the rounding of its twips.
      const QRect quarter(area.center().x() + 1, area.top(), area.width() / 2, area.height() / 2);
      QVERIFY2(qAbs(reading.left() - quarter.left()) <= 1 && reading.top() == quarter.top() &&
                   qAbs(reading.width() - quarter.width()) <= 1 &&
                   qAbs(reading.height() - quarter.height()) <= 1,
               qPrintable(QStringLiteral("%1,%2 %3x%4")
                              .arg(reading.left())
                              .arg(reading.top())
                              .arg(reading.width())
                              .arg(reading.height())));
    }
    {
      // La Lame du jour, the Cross's size, lies where the Cross does.
      apptest::RunningProgram run;
      run.program->StartUp();
      run.program->openGame(engine::GameKind::DayCard);
      click(QStringLiteral("frmJour"), "Command1");
      const QRect day = frameOf(QStringLiteral("frmJour"));
      const QRect reading = frameOf(QStringLiteral("frmAide"));
      VERIFY_INSIDE(day, area);
      VERIFY_INSIDE(reading, area);
      QCOMPARE(day.topLeft(), area.topLeft());
      QCOMPARE(reading.topLeft(),
               QPoint(day.right() + 1 - windows::px(windows::kReadingOverCross), area.top()));
    }
  }
};

int main(int argc, char* argv[]) {
  menus::applyGameSize();
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  GameSizeWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "GameSizeWindowsTest.moc"
