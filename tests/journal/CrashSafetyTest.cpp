// The journal when the program is killed: a child plays games in a loop and is killed with
// SIGKILL at a random moment, twenty times. Each time the journal opens without a fault, passes
// PRAGMA integrity_check, and holds every game the child finished before the kill, whole.

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

#include "Fixtures.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"

class CrashSafetyTest : public QObject {
  Q_OBJECT

 private slots:
  void killedAtRandomMoments();
};

void CrashSafetyTest::killedAtRandomMoments() {
  testsupport::ScratchDirectory scratch;
  testsupport::EnvironmentVariable data("XDG_DATA_HOME", (scratch.path() / "data").c_str());
  testsupport::EnvironmentVariable config("XDG_CONFIG_HOME", (scratch.path() / "config").c_str());
  const quint32 seed = QRandomGenerator::global()->generate();
  qInfo("kill moments drawn from seed %u", seed);
  QRandomGenerator random(seed);
  std::size_t finished = 0;
  for (int round = 1; round <= 20; ++round) {
    QProcess player;
    player.start(QStringLiteral(VP_CRASH_PLAYER), {QString::number(round)});
    QVERIFY(player.waitForStarted());
    // The first game ends once the journal is open: the kill then falls anywhere in a game.
    QVERIFY(player.waitForReadyRead(10000));
    QTest::qWait(random.bounded(5, 200));
    player.kill();
    QVERIFY(player.waitForFinished());
    QCOMPARE(player.exitStatus(), QProcess::CrashExit);
    const QStringList games =
        QString::fromLatin1(player.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!games.isEmpty());
    finished += games.size();

    std::vector<engine::Problem> told;
    journal::JournalStore store(
        journal::defaultJournalFile(),
        [&told](const engine::Problem& problem) { told.push_back(problem); });
    QVERIFY(store.usable());
    QVERIFY(told.empty());
    {
      QSqlDatabase db =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
      db.setDatabaseName(journal::defaultJournalFile());
      QVERIFY(db.open());
      QSqlQuery query(db);
      QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
      QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
      for (const QString& game : games) {
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM texts WHERE caption = 'Partie %1'")
                               .arg(game)) &&
                query.next());
        QVERIFY2(query.value(0).toInt() == 5, qPrintable(game));
      }
      QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM entries")) && query.next());
      // Every game finished, and at most the one being played when killed.
      QVERIFY(query.value(0).toULongLong() >= finished);
      QVERIFY(query.value(0).toULongLong() <= finished + round);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
  }
}

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "CrashSafetyTest.moc"
