/*
 * Turns the result code in a QSqlError into the journal's kind of problem, grouping codes that
 * mean the same to the player.
 */
#include "journal/SqlFault.h"

namespace journal {

namespace {

// SQLite's primary result codes.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kIoError = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kNotADatabase = 26;

}  // namespace

engine::ProblemKind faultOf(const QSqlError& error) {
  bool number = false;
  // Extended codes carry the primary code in their low byte.
  const int code = error.nativeErrorCode().toInt(&number) & 0xFF;
  // The driver gave no number, so there is no code to sort by.
  if (!number) return engine::ProblemKind::JournalFailed;
  // A short read, 522, is 2 * 256 + 10: its low byte makes it a kIoError, hence JournalUnwritable.
  switch (code) {
    case kBusy:
    case kLocked:
      return engine::ProblemKind::JournalLocked;
    case kCorrupt:
    case kNotADatabase:
      return engine::ProblemKind::JournalDamaged;
    case kReadOnly:
    case kCantOpen:
    case kIoError:
      return engine::ProblemKind::JournalUnwritable;
    case kFull:
      return engine::ProblemKind::JournalDiskFull;
    default:
      return engine::ProblemKind::JournalFailed;
  }
}

}  // namespace journal
