#pragma once
// Where the journal lies: $XDG_DATA_HOME/valpernoise/journal.sqlite, or under
// ~/.local/share when XDG_DATA_HOME is not set; and the name a damaged journal is moved to.

#include <QDateTime>
#include <QString>

namespace journal {

QString defaultJournalFile();

// The first free name "FILE.damaged-YYYYMMDD-HHMMSS" for `file` at `when`, with "-2", "-3"...
// added when that name is taken, so that no earlier damaged journal is overwritten.
QString damagedName(const QString& file, const QDateTime& when);

}  // namespace journal
