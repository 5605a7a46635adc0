#pragma once
// A copy of the whole journal, notes included, written to a file the player chose while the
// games go on being kept: SQLite's VACUUM INTO, on a thread and a connection of its own, reads
// the journal as it stood when the copy began (the write-ahead log lets the game's own
// connection write meanwhile). The copy is written beside the chosen file, readable by its owner
// only, and takes the chosen name once whole, so that a file it replaces is never left half
// written; a copy that fails leaves nothing behind.

#include <QString>
#include <functional>
#include <memory>

class QThread;

namespace journal {

struct CopyOutcome {
  bool written = false;
  QString detail;  // why it was not, in SQLite's or the system's words
};

class JournalCopy {
 public:
  using Done = std::function<void(const CopyOutcome&)>;

  // Starts copying the journal file `journal` to `target`; `done` is called from the event loop
  // of the thread that made the copy once it is over, unless the object is gone by then.
  JournalCopy(QString journal, QString target, Done done);
  // Waits for the copy to end.
  ~JournalCopy();
  JournalCopy(const JournalCopy&) = delete;
  JournalCopy& operator=(const JournalCopy&) = delete;

  bool running() const;

 private:
  std::unique_ptr<QThread> thread_;
};

}  // namespace journal
