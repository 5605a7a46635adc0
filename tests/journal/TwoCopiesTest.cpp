// Two copies of the game playing Crosses into one journal, each through the real store with its
// usual busy timeout, drawing their cards at the same moments: neither tells a fault, and the
// journal, sound, holds every game of both, whole.

#include <QDateTime>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <array>

#include "Fixtures.h"
#include "journal/JournalFile.h"

class TwoCopiesTest : public QObject {
  Q_OBJECT

 private slots:
  void bothKeepTheirGamesWhole();
};

void TwoCopiesTest::bothKeepTheirGamesWhole() {
  testsupport::ScratchDirectory scratch;
  testsupport::EnvironmentVariable data("XDG_DATA_HOME", (scratch.path() / "data").c_str());
  testsupport::EnvironmentVariable config("XDG_CONFIG_HOME", (scratch.path() / "config").c_str());
  constexpr int kGames = 20;
  // Both start their first game, which creates the journal, at the same moment, then draw a card
  // every 20 ms, each kept at once.
  const QString start = QString::number(QDateTime::currentMSecsSinceEpoch() + 1500);
  std::array<QProcess, 2> copies;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    copies[i].start(QStringLiteral(VP_CRASH_PLAYER),
                    {QString::number(i + 1), QString::number(kGames), start, QStringLiteral("20")});
  }
  for (QProcess& copy : copies) {
    QVERIFY(copy.waitForFinished(60000));
    const QString errors = QString::fromUtf8(copy.readAllStandardError());
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(copy.readAllStandardOutput()).count('\n'), kGames);
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(journal::defaultJournalFile());
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM entries")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2 * kGames);
    // Each game one entry of its own with its five cards and its five texts.
    QVERIFY(query.exec(QStringLiteral(
        "SELECT caption, count(DISTINCT entry), count(*), (SELECT count(*) FROM cards c WHERE "
        "c.entry = min(t.entry)) FROM texts t GROUP BY caption")));
    int games = 0;
    while (query.next()) {
      ++games;
      const QString game = query.value(0).toString();
      QVERIFY2(query.value(1).toInt() == 1, qPrintable(game));
      QVERIFY2(query.value(2).toInt() == 5, qPrintable(game));
      QVERIFY2(query.value(3).toInt() == 5, qPrintable(game));
    }
    QCOMPARE(games, 2 * kGames);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QTEST_GUILESS_MAIN(TwoCopiesTest)
#include "TwoCopiesTest.moc"
