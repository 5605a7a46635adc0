#pragma once
// The games of an imported journal added to the journal: those it does not have yet, the same
// date, game and cards making the same game; and the notes the imported games carry, kept beside
// the journal's own.

#include <QSqlQuery>
#include <optional>
#include <string>

namespace journal {

struct KeptNote {
  std::string body;       // as typed; empty: no note
  std::string writtenAt;  // "2024-05-01 14:03:27"
  bool operator==(const KeptNote&) const = default;
};

// The note a game keeps when the journal's note `kept` meets the imported note `imported`:
// nothing new (std::nullopt) when `kept` already holds the imported words; the imported note when
// the journal has none, or when the imported one holds the journal's words; else both, the older
// first, each under its date ("Note du 01/05/2024 à 14:03"), written at the later date.
std::optional<KeptNote> joinedNote(const KeptNote& kept, const KeptNote& imported);

struct MergeCount {
  int added = 0;        // games the journal did not have
  int notesJoined = 0;  // notes added to games it had
};

// Adds to the connection's main journal what the journal attached to it as "imported" holds
// beyond it, within the caller's transaction, in `query`; false on a fault (query's error).
bool mergeImported(QSqlQuery& query, MergeCount& count);

}  // namespace journal
