#include "QtTestSupport.h"

#include <QCoreApplication>
#include <QDebug>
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

}  // namespace testsupport
