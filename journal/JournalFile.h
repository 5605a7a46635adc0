#pragma once
// Where the journal lies: $XDG_DATA_HOME/valpernoise/journal.sqlite, or under
// ~/.local/share when XDG_DATA_HOME is not set; the name a damaged journal is moved to; and
// whether the player made the file read-only.

#include <QDateTime>
#include <QString>

namespace journal {

QString defaultJournalFile();

// The first free name "FILE.damaged-YYYYMMDD-HHMMSS" for `file` at `when`, with "-2", "-3"...
// added when that name is taken, so that no earlier damaged journal is overwritten.
QString damagedName(const QString& file, const QDateTime& when);

// Whether `file` exists and its mode takes writing away from this user: for its owner, the
// owner's write bit (the superuser's access() allows writing whatever the bits say); for anyone
// else, what access() says.
bool madeReadOnly(const QString& file);

}  // namespace journal
