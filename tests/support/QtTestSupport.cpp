/*
 * Lets a test program start itself again as a child process at another game size, with a throwaway
 * settings file, and judge that run by its exit code and printed results. Smaller helpers flush
 * widget deletions, print the replay seed and fill the table of sizes.
 */
#include "QtTestSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "SeededRandom.h"

namespace testsupport {

void processDeferredDeletes() {
  // Deferred deletions otherwise wait for an event loop to regain control; the null receiver takes
  // in those of all the thread's objects.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void printSeedIfFailed() {
  // Asked before seedText(), which would itself choose a seed if the process had none yet.
  if (QTest::currentTestFailed() && testSeedDrawn()) {
    qInfo().noquote() << "Draws of this test replay with" << QString::fromStdString(seedText());
  }
}

void addGameSizeRows(std::span<const int> sizes) {
  QTest::addColumn<int>("percent");
  for (const int percent : sizes) {
    if (percent != 100) QTest::addRow("%d %%", percent) << percent;
  }
}

GameSizeRun rerunAtGameSize(int percent, const QStringList& functions,
                            const QStringList& environment) {
  QTemporaryDir config;
  QDir().mkpath(config.filePath(QStringLiteral("valpernoise")));
  QFile settings(config.filePath(QStringLiteral("valpernoise/valpernoise.conf")));
  if (!settings.open(QIODevice::WriteOnly)) return {-1, QStringLiteral("no settings file")};
  settings.write(QStringLiteral("[display]\ngameSize=%1\n").arg(percent).toUtf8());
  // Flushes the text to disk before the child process reads it.
  settings.close();

  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.remove(QStringLiteral("QT_SCALE_FACTOR"));
  variables.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  for (const QString& variable : environment) {
    // Splits at the first equals sign, so "A=b=c" sets A to "b=c".
    const qsizetype equals = variable.indexOf(u'=');
    variables.insert(variable.left(equals), variable.mid(equals + 1));
  }
  QProcess run;
  run.setProcessEnvironment(variables);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), functions);
  // In milliseconds; the result is also false when the program could not start.
  const bool ended = run.waitForFinished(120'000);
  if (!ended) run.kill();
  // After a kill, waits for the process to be gone before its output is read.
  run.waitForFinished();
  const QString output = QString::fromLocal8Bit(run.readAll());
  if (!ended || run.exitStatus() != QProcess::NormalExit) return {-1, output};
  return {run.exitCode(), output};
}

void passAtGameSize(int percent, const QStringList& functions, const QString& passed,
                    const QStringList& environment) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    QSKIP("the game sizes are tried from the run at the desktop's scale");
  }
  const GameSizeRun run = rerunAtGameSize(percent, functions, environment);
  QVERIFY2(run.status == 0, qPrintable(run.output.right(4000)));
  // Exit code 0 is not enough: a skipped function gives it too, but prints no PASS line.
  QVERIFY2(run.output.contains(QStringLiteral("PASS   : ") + passed),
           qPrintable(run.output.right(4000)));
}

}  // namespace testsupport
