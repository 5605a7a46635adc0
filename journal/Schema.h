#pragma once
// The journal's tables, versioned by PRAGMA user_version.
//
// Version 1, the first journal: `entries` (id, played_at, game), `cards` (entry, seq, position,
// number, name) and `texts` (entry, seq, caption, body).
// Version 2 adds the Question game's answers (sex, subject, status) and the cards' names in
// order (card_names) to `entries`, and the full-text index `entry_search` (card names, texts),
// whose rowid is the entry's id.
// Version 3 changes no table: the Cross's synthesis that earlier versions kept under the caption
// of the complement shown before it is filed under the synthesis's own caption.
// Version 4 adds to `entries` whether the player laid the cards of a deck of their own (laid, 0
// or 1); the games kept before were all drawn.
// Version 5 adds the player's notes, `notes` (entry, written_at, body), one a game at most, and
// a third column `notes` to the index.
// Version 6 adds to `entries` each game's cards in short (spread), what the statistics read
// without going through `cards`: two letters a card in the order shown, its position and its
// card number, each the letter of that rank from 'A' for 1 ("AL" card 12 at position 1, "B["
// card 27 at position 2).

#include <QSqlDatabase>
#include <QSqlError>

namespace journal {

inline constexpr int kSchemaVersion = 6;

enum class SchemaState {
  Ready,   // created, upgraded or already current
  Newer,   // written by a later version of the game: left untouched
  Failed,  // see the error
};

// Creates the tables in an empty database or upgrades an older one, in one transaction.
SchemaState prepareSchema(QSqlDatabase& db, QSqlError& error);

}  // namespace journal
