// Without a display that answers, the program says in French that it needs a graphical session
// and ends with status 1, before Qt tries (and aborts with its English advice); on a platform
// that needs no display it starts all the same.

#include <QProcess>
#include <QTest>

#include "app/GraphicalSession.h"

// Checks the choice of display platform at two levels, each driven by a table of rows. The first
// test stays in process: it hands made-up arguments and environment values to the functions that
// decide whether the program starts on X11. The second launches the built program as a child with
// a controlled environment, then compares its exit status and its output with what the row
// expects.
class GraphicalSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnX11_data();
  void startsOnX11();
  void programWithoutADisplay_data();
  void programWithoutADisplay();
};

void GraphicalSessionTest::startsOnX11_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("qtPlatform");
  QTest::addColumn<QString>("sessionType");
  QTest::addColumn<bool>("x11");

  QTest::newRow("nothing chosen") << QStringList{} << ""
                                  << "" << true;
  QTest::newRow("nothing chosen, X11 session") << QStringList{} << ""
                                               << "x11" << true;
  QTest::newRow("nothing chosen, Wayland session") << QStringList{} << ""
                                                   << "wayland" << false;
  // An explicit platform outranks the session type: the same Wayland session gives false when
  // nothing is chosen.
  QTest::newRow("xcb chosen") << QStringList{} << "xcb"
                              << "wayland" << true;
  QTest::newRow("xcb with options") << QStringList{} << "xcb:nodpi"
                                    << "" << true;
  QTest::newRow("xcb first of a list") << QStringList{} << "xcb;wayland"
                                       << "" << true;
  QTest::newRow("wayland first of a list") << QStringList{} << "wayland;xcb"
                                           << "" << false;
  QTest::newRow("offscreen") << QStringList{} << "offscreen"
                             << "" << false;
  QTest::newRow("argument before the variable") << QStringList{"-platform", "offscreen"} << "xcb"
                                                << "" << false;
  QTest::newRow("argument with two dashes") << QStringList{"--platform", "xcb"} << "offscreen"
                                            << "" << true;
  // The variable still counts here: were both ignored, the result would be true, as when nothing
  // is chosen.
  QTest::newRow("argument without its value") << QStringList{"-platform"} << "offscreen"
                                              << "" << false;
  QTest::newRow("other arguments") << QStringList{"-style", "fusion"} << ""
                                   << "" << true;
}

void GraphicalSessionTest::startsOnX11() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, qtPlatform);
  QFETCH(QString, sessionType);
  QFETCH(bool, x11);

  // The strings own the characters that argv points into, so argv is filled only once this list is
  // complete: a later push_back could move the strings and leave the pointers dangling. The first
  // entry stands where the program's name goes.
  std::vector<std::string> texts{"valpernoise"};
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  // The second and fourth fields stay empty in every row, so only the platform variable and the
  // session type vary.
  const app::DisplayEnvironment environment{qtPlatform.toStdString(), "", sessionType.toStdString(),
                                            ""};
  QCOMPARE(app::startsOnX11(app::platformArgument(static_cast<int>(argv.size()), argv.data()),
                            environment),
           x11);
}

void GraphicalSessionTest::programWithoutADisplay_data() {
  QTest::addColumn<QString>("qtPlatform");  // empty: unset
  QTest::addColumn<QString>("display");     // empty: unset
  QTest::addColumn<int>("status");

  QTest::newRow("xcb, DISPLAY unset") << "xcb"
                                      << "" << 1;
  QTest::newRow("no platform chosen, DISPLAY unset") << ""
                                                     << "" << 1;
  // DISPLAY is set in this row, so a program that only looked for the variable would not pass it.
  QTest::newRow("xcb, a display that does not answer") << "xcb"
                                                       << ":65000" << 1;
  // Started offscreen, the program runs: it ends once its menu shows.
  QTest::newRow("offscreen, DISPLAY unset") << "offscreen"
                                            << "" << 0;
}

void GraphicalSessionTest::programWithoutADisplay() {
  QFETCH(QString, qtPlatform);
  QFETCH(QString, display);
  QFETCH(int, status);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child starts from a copy of this test's environment; without these removals, the desktop
  // running the test would decide the outcome instead of the row.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (!qtPlatform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), qtPlatform);
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("VALPERNOISE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QStringLiteral(VP_DATA_BUILD_DIR));
  program.start(QStringLiteral(VP_PROGRAM), {});
  const bool ended = program.waitForFinished(30000);
  // QVERIFY2 leaves the function on failure, so a child still running is stopped first.
  if (!ended) program.kill();
  QVERIFY2(ended, "the program did not end");

  // Checked before the exit code, which means nothing after a crash; an abort inside Qt would be
  // caught here.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), status);
  const QString told = QString::fromUtf8(program.readAllStandardError());
  if (status == 1) {
    // The whole error output must match, so one extra line from Qt fails the row.
    QCOMPARE(told, QString::fromStdString(app::noDisplayMessage(display.toStdString())));
  } else {
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QStringLiteral("shown\n"));
  }
}

// No GUI application is created, so the test itself runs without a display.
QTEST_GUILESS_MAIN(GraphicalSessionTest)
#include "GraphicalSessionTest.moc"
