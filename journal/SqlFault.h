#pragma once
// What went wrong with the journal's database, from SQLite's result code: one of the journal's
// kinds of problem (engine/Problem.h), which the program words for the player.

#include <QSqlError>

#include "engine/Problem.h"

namespace journal {

// JournalLocked, JournalDamaged, JournalUnwritable, JournalDiskFull, or JournalFailed for any
// other fault.
engine::ProblemKind faultOf(const QSqlError& error);

}  // namespace journal
