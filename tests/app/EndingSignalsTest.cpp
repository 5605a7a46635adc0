// The signals that ask the program to end: each one reaches the event loop instead of killing
// the program, a signal that was ignored stays ignored, and the former actions come back. And a
// program ended by a signal whatever it is doing (EndingSignalsChild.cpp): within a second, its
// reading folder gone.

#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "app/EndingSignals.h"

namespace {

int caught = 0;
void formerHandler(int) {
  ++caught;
}

// The handler now installed for `signal`.
void (*handlerOf(int signal))(int) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

void setHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void addSignalRows() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGINT") << SIGINT;
}

// Long enough that the watchdog never ends the test program itself.
constexpr std::chrono::minutes kNoWatchdog{10};

}  // namespace

class EndingSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) setHandler(signal, SIG_DFL);
  }

  void endsThroughTheEventLoop_data() { addSignalRows(); }
  void endsThroughTheEventLoop() {
    QFETCH(int, signal);
    app::EndingSignals endingSignals(kNoWatchdog);
    int ends = 0;
    endingSignals.onArrival([&ends] { ++ends; });
    // Three signals before the loop runs: their wake-ups are read together, one ending.
    for (int i = 0; i < 3; ++i) raise(signal);
    QCOMPARE(ends, 0);
    QTRY_COMPARE(ends, 1);
    QCoreApplication::processEvents();
    QCOMPARE(ends, 1);
    raise(signal);
    QTRY_COMPARE(ends, 2);
  }

  void keepsAnIgnoredSignalIgnored_data() { addSignalRows(); }
  void keepsAnIgnoredSignalIgnored() {
    QFETCH(int, signal);
    setHandler(signal, SIG_IGN);
    {
      app::EndingSignals endingSignals(kNoWatchdog);
      QVERIFY(handlerOf(signal) == SIG_IGN);
      // The others are handled all the same.
      for (int other : {SIGTERM, SIGHUP, SIGINT}) {
        if (other != signal) QVERIFY(handlerOf(other) != SIG_DFL && handlerOf(other) != SIG_IGN);
      }
    }
    QVERIFY(handlerOf(signal) == SIG_IGN);
  }

  void givesBackTheFormerActions_data() { addSignalRows(); }
  void givesBackTheFormerActions() {
    QFETCH(int, signal);
    setHandler(signal, formerHandler);
    {
      app::EndingSignals endingSignals(kNoWatchdog);
      QVERIFY(handlerOf(signal) != formerHandler);
    }
    QVERIFY(handlerOf(signal) == formerHandler);
    caught = 0;
    raise(signal);
    QCOMPARE(caught, 1);
  }

  void endsWithinASecondWhateverItDoes_data();
  void endsWithinASecondWhateverItDoes();
};

void EndingSignalsTest::endsWithinASecondWhateverItDoes_data() {
  QTest::addColumn<QString>("doing");
  QTest::addColumn<int>("signal");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("lived");  // what the program wrote after it was ready

  // Through the event loop, as "Fin de Tirage" ends it.
  QTest::newRow("idle, SIGTERM") << "idle" << SIGTERM << 0 << "ended\n";
  QTest::newRow("rank box, SIGTERM") << "rank box" << SIGTERM << 0 << "no rank\nended\n";
  QTest::newRow("rank box, SIGHUP") << "rank box" << SIGHUP << 0 << "no rank\nended\n";
  // By the watchdog, with the status of a program that the signal ended.
  QTest::newRow("blocked, SIGTERM") << "blocked" << SIGTERM << 128 + SIGTERM << "";
  QTest::newRow("blocked, SIGINT") << "blocked" << SIGINT << 128 + SIGINT << "";
  QTest::newRow("busy, SIGHUP") << "busy" << SIGHUP << 128 + SIGHUP << "";
}

void EndingSignalsTest::endsWithinASecondWhateverItDoes() {
  QFETCH(QString, doing);
  QFETCH(int, signal);
  QFETCH(int, status);
  QFETCH(QString, lived);

  // The reading folder is made in a runtime folder of the test's own.
  QTemporaryDir runtime;
  QVERIFY(runtime.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QStringLiteral(VP_ENDING_CHILD), {doing});
  QVERIFY(child.waitForStarted(10000));
  QElapsedTimer waited;
  waited.start();
  while (!child.canReadLine() && child.state() == QProcess::Running && waited.elapsed() < 20000) {
    child.waitForReadyRead(100);
  }
  const QString ready = QString::fromUtf8(child.readLine()).trimmed();
  QVERIFY2(ready.startsWith(QStringLiteral("ready /")), qPrintable(ready));
  const std::filesystem::path folder = ready.mid(6).toStdString();
  QVERIFY(std::filesystem::is_directory(folder));
  QCOMPARE(QString::fromStdString(folder.parent_path()), runtime.path());

  QElapsedTimer ending;
  ending.start();
  QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
  const bool ended = child.waitForFinished(5000);
  const qint64 took = ending.elapsed();
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  QVERIFY2(ended, "the program did not end");
  QVERIFY2(took < 1000, qPrintable(QStringLiteral("the program took %1 ms to end").arg(took)));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), status);
  QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), lived);
  QVERIFY(!std::filesystem::exists(folder));
  QVERIFY(QDir(runtime.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

QTEST_GUILESS_MAIN(EndingSignalsTest)
#include "EndingSignalsTest.moc"
