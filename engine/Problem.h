#pragma once
// A problem the player should hear about: what kind it is and what it is about (a file, a
// folder, a card picture). The engine, the journal and the windows report problems this way;
// the program words them for the player (app/ProblemNotices) and tells each once a run.

#include <string>

namespace engine {

enum class ProblemKind {
  // The knowledge base; subject: its file name ("kvr.dir").
  KnowledgeBaseMissing,     // no such file, or it cannot be opened
  KnowledgeBaseTooShort,    // empty, or shorter than one record
  KnowledgeBaseUnreadable,  // a read failed part-way
  KnowledgeBaseDamaged,     // a cut record, or records out of order: texts may be missing
  // The reading files.
  ReadingFolderNotMade,   // subject: the folder it was to be made in
  ReadingFileNotMade,     // subject: the reading's name; detail: the private folder
  ReadingFileCut,         // subject: the file; it could not be written whole
  ReadingFileNotReread,   // subject: the file
  ReadingFileNotDeleted,  // subject: the file
  CardPictureUnreadable,  // subject: the picture file
  // The reading journal; subject: its file.
  JournalLocked,      // another copy of the game holds it
  JournalDamaged,     // not a database, or a damaged one
  JournalUnwritable,  // its folder or the file cannot be written or opened
  JournalDiskFull,
  JournalFailed,      // any other fault; detail: SQLite's own message
  JournalMovedAside,  // it was damaged; detail: its new name
  JournalNewer,       // it comes from a later version of the game and is left as it is
  // The player's own choices about the journal's file, kept.
  JournalReadOnly,  // the player made the file read-only: it is neither opened nor changed
  // The player's settings file; subject: the file, but for a value: the key, detail: the file.
  // The game goes on with the defaults of what it cannot read.
  SettingsUnreadable,  // not a regular file (a FIFO, a device...), or a read failed
  SettingsTooLarge,    // larger than settings ever are: ignored, and never written
  SettingsValueBad,    // a value that is not one the key takes
  SettingsUnwritable,  // the file or its folder cannot be written: the choice lasts this run
};

struct Problem {
  ProblemKind kind;
  std::string subject;
  std::string detail = {};

  friend bool operator==(const Problem&, const Problem&) = default;
};

}  // namespace engine
