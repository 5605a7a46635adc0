#pragma once
// A journal file the player chose to import from, checked before the journal takes anything from
// it: a regular file (engine/RegularFile.h), an SQLite database, undamaged, holding a journal of
// this game of this version or an earlier one. It is copied aside through the checked descriptor,
// and the copy, never the player's file, is brought up to this version's tables; the copy lives
// as long as the object.

#include <QString>
#include <QTemporaryDir>

namespace journal {

enum class ImportRefusal {
  None,        // the copy is ready
  NotRegular,  // a directory, FIFO, device or socket
  Unreadable,  // no such file, no right to read it, or a read failed
  Damaged,     // an SQLite database that does not pass its checks
  OtherKind,   // anything but a journal of this game
  Newer,       // a journal of a later version of the game
};

class ImportedJournal {
 public:
  explicit ImportedJournal(const QString& source);
  ImportedJournal(const ImportedJournal&) = delete;
  ImportedJournal& operator=(const ImportedJournal&) = delete;

  ImportRefusal refusal() const { return refusal_; }
  // The checked copy, at this version's tables; empty when refused.
  const QString& copy() const { return copy_; }

 private:
  bool copyAside(const QString& source);
  ImportRefusal check();

  QTemporaryDir folder_;
  QString copy_;
  ImportRefusal refusal_ = ImportRefusal::None;
};

}  // namespace journal
