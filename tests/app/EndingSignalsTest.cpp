// The signals that ask the program to end: each one reaches the event loop instead of killing
// the program, a signal that was ignored stays ignored, and the former actions come back.

#include <signal.h>

#include <QTest>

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
    app::EndingSignals endingSignals;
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
      app::EndingSignals endingSignals;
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
      app::EndingSignals endingSignals;
      QVERIFY(handlerOf(signal) != formerHandler);
    }
    QVERIFY(handlerOf(signal) == formerHandler);
    caught = 0;
    raise(signal);
    QCOMPARE(caught, 1);
  }
};

QTEST_GUILESS_MAIN(EndingSignalsTest)
#include "EndingSignalsTest.moc"
