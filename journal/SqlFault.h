#pragma once
// What went wrong with the journal's database, from SQLite's result code, and how the player is
// told, in one French sentence that says the game goes on.

#include <QSqlError>
#include <QString>

namespace journal {

enum class Fault {
  Locked,      // another copy of the game holds the journal beyond the busy timeout
  Damaged,     // not a database, or a damaged one
  Unwritable,  // the folder or the file cannot be written or opened
  DiskFull,
  Other,
};

Fault faultOf(const QSqlError& error);

// The sentence for `fault` on the journal `file`; `detail` is SQLite's own message.
QString faultMessage(Fault fault, const QString& file, const QString& detail);
// The journal `file` was damaged and moved to `movedTo`; a new one starts.
QString movedAsideMessage(const QString& file, const QString& movedTo);
// The journal `file` comes from a later version of the game and is left as it is.
QString newerVersionMessage(const QString& file);

}  // namespace journal
