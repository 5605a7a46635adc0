/*
 * Runs a copy of a database on a worker thread and reports its end. The constructor starts
 * copyJournal() on the thread, which fills an outcome held jointly with the handler of the
 * finished signal; the handler passes it to the caller's function. The destructor waits, so it can
 * block its owner for as long as the copy takes.
 */
#include "journal/JournalCopy.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace journal {

namespace {

// Copies `journal` into `target` through a connection of this thread's own.
CopyOutcome copyJournal(const QString& journal, const QString& target) {
  // An empty file of the owner's only, beside the target: VACUUM INTO writes into an empty file.
  QTemporaryFile partial(QFileInfo(target).absoluteFilePath() + QStringLiteral(".XXXXXX"));
  if (!partial.open()) return {false, partial.errorString()};
  partial.close();
  static std::atomic<int> copies{0};
  const QString connection = QStringLiteral("valpernoise-copy-%1").arg(++copies);
  CopyOutcome outcome;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(journal);
    // A journal locked by another connection is waited for up to 5 seconds before the copy fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (db.open()) {
      QSqlQuery query(db);
      query.prepare(QStringLiteral("VACUUM INTO ?"));
      query.addBindValue(partial.fileName());
      outcome.written = query.exec();
      if (!outcome.written) outcome.detail = query.lastError().databaseText();
    } else {
      outcome.detail = db.lastError().databaseText();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  if (!outcome.written) return outcome;
  // The copy takes the chosen name whole, in one step.
  if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                  QFile::encodeName(target).constData()) != 0) {
    // Returning here leaves automatic removal on, so the partial file goes with `partial`.
    return {false, QString::fromLocal8Bit(std::strerror(errno))};
  }
  partial.setAutoRemove(false);
  return outcome;
}

}  // namespace

JournalCopy::JournalCopy(QString journal, QString target, Done done) {
  auto outcome = std::make_shared<CopyOutcome>();
  thread_.reset(
      QThread::create([journal, target, outcome] { *outcome = copyJournal(journal, target); }));
  // The thread object is the receiver too, so deleting it drops a call still queued.
  QObject::connect(
      thread_.get(), &QThread::finished, thread_.get(),
      [outcome, done = std::move(done)] {
        if (done) done(*outcome);
      },
      Qt::QueuedConnection);
  thread_->start();
}

JournalCopy::~JournalCopy() {
  // A QThread must not be destroyed while it runs.
  thread_->wait();
}

bool JournalCopy::running() const {
  return thread_->isRunning();
}

}  // namespace journal
