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
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void printSeedIfFailed() {
  if (QTest::currentTestFailed() && testSeedDrawn()) {
    qInfo().noquote() << "Draws of this test replay with" << QString::fromStdString(seedText());
  }
}

GameSizeRun rerunAtGameSize(int percent, const QStringList& functions,
                            const QStringList& environment) {
  QTemporaryDir config;
  QDir().mkpath(config.filePath(QStringLiteral("valpernoise")));
  QFile settings(config.filePath(QStringLiteral("valpernoise/valpernoise.conf")));
  if (!settings.open(QIODevice::WriteOnly)) return {-1, QStringLiteral("no settings file")};
  settings.write(QStringLiteral("[display]\ngameSize=%1\n").arg(percent).toUtf8());
  settings.close();

  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.remove(QStringLiteral("QT_SCALE_FACTOR"));
  variables.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  for (const QString& variable : environment) {
    const qsizetype equals = variable.indexOf(u'=');
    variables.insert(variable.left(equals), variable.mid(equals + 1));
  }
  QProcess run;
  run.setProcessEnvironment(variables);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), functions);
  const bool ended = run.waitForFinished(120'000);
  if (!ended) run.kill();
  run.waitForFinished();
  const QString output = QString::fromLocal8Bit(run.readAll());
  if (!ended || run.exitStatus() != QProcess::NormalExit) return {-1, output};
  return {run.exitCode(), output};
}

}  // namespace testsupport
